#pragma once
// A rival zarvok's steering: its navigation agent walks it to the nearest
// living citizen, it drops its target every 5 to 10 seconds to pick the
// nearest one anew, and it moves away from the player's zarvok when that one
// is close and of a lower level.

#include "platform/nav/NavAgent.h"
#include "zarvok/DinoMovement.h"

#include <cstdint>

namespace zarvok {

class DinoProfile;

class DinoRivalMovement : public DinoMovement {
public:
    static constexpr float RetargetMin = 5.0f;
    static constexpr float RetargetMax = 10.0f;
    static constexpr float TweenSeconds = 0.3f;
    // The crowd plans a whole new path on every request: the agent is sent
    // again only once the point it heads for has moved this far (m).
    static constexpr float RetargetMove = 0.5f;

    // How far it moves away, as a multiple of its distance to the player.
    float MultiplierFlee = 2.0f;
    // Closer than this to a smaller player, it moves away.
    float DistanceForFlee = 10.0f;

    void InitSpeed(float speed) override;
    void SetSpeedMovementDirect(float speed, float time) override;
    void Stop(bool status) override;
    void MoveTween(Vec3 pos) override;

    void Run(bool status);
    zk::Routine NextEnemyRoutine();
    zk::Routine ResetSpeedRoutine(float time);

    bool IsRunning() const { return _isMovement; }
    zk::GameObject* Target() const { return _target.Get(); }
    zk::NavAgent* Agent() const { return _agent.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetAgentSpeed(float speed);
    void PickNearestTarget();
    void HeadFor(zk::NavAgent& agent, Vec3 point);

    zk::Ref<zk::NavAgent> _agent;
    bool _isMovement = false;
    zk::Ref<zk::GameObject> _target;
    zk::Ref<DinoProfile> _dinoProfile;
    zk::Ref<DinoProfile> _mineProfile;
    Vec3 _headingFor{0.0f}; // the last point the agent was sent to
};

} // namespace zarvok
