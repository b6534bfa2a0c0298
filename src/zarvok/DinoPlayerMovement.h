#pragma once
// The player's zarvok walks where the stick points, in world axes: its body
// turns smoothly toward the direction while it already steps that way. A
// released stick keeps it walking the last way it was pushed.

#include "platform/core/Math.h"
#include "platform/physics/CharacterBody.h"
#include "zarvok/DinoMovement.h"

namespace zarvok {

class DinoProfile;

class DinoPlayerMovement : public DinoMovement {
public:
    static constexpr float PushBackSeconds = 0.3f;
    // Stick input below this is ignored in favour of the remembered direction.
    static constexpr float DeadZone = 0.1f;
    // The character body counts as walking above this speed.
    static constexpr float WalkingSpeed = 0.1f;

    zk::Ref<zk::CharacterBody> Controller;
    float Gravity = 60.0f;
    float turnSmoothVelocity = 0.0f;
    float turnSmoothTime = 0.1f;
    float horizontal = 0.0f;
    float vertical = 0.0f;

    void SetSpeedMovementDirect(float speed, float time) override;
    void Stop(bool status) override;
    void StopByTime(float time) override;
    void MoveTween(Vec3 pos) override;
    bool IsMovement() const override;

    bool IsStopped() const { return _isStopped; }
    zk::Vec2 RememberedInput() const { return _inputTemp; }

protected:
    void Start() override;
    void Update() override;

private:
    void StartResetSpeed(float time);
    zk::Routine ResetSpeedRoutine(float time);
    zk::Routine StopTimeRoutine(float time);

    zk::Vec2 _inputTemp{0.0f};
    bool _isStopped = false;
    zk::Ref<DinoProfile> _dinoProfile;
};

} // namespace zarvok
