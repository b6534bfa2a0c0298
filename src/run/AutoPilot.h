#pragma once
// The built-in player of --autoplay: steers the player's zarvok through the
// same input as a person would (the on-screen stick), toward prey that serves
// the level's objective and away from larger rivals. Deterministic: it reads
// only the game's state.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <vector>

namespace zarvok {

class Building;
class DinoController;

class AutoPilot : public zk::Component {
public:
    static constexpr float ThreatRadius = 20.0f;
    static constexpr float RetargetSeconds = 0.5f;
    static constexpr float MaxRamsPerBuilding = 6.0f;
    static constexpr float RamRange = 16.0f;
    static constexpr float RamCycle = 1.4f;
    static constexpr float RamBackOff = 0.45f;

    zk::Vec2 LastStick() const { return _stick; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    zk::Vec3 ChooseTarget(zk::Vec3 from, int level);
    void CollectBuildings();

    // Where to walk now: the next corner of the walkable path to the target,
    // or the target itself when it is close or off the walkable area.
    zk::Vec3 Waypoint(zk::Vec3 from) const;

    zk::Ref<DinoController> _dino; // the zarvok of the level being played
    std::vector<zk::Ref<Building>> _buildings;
    static constexpr int MaxCorners = 16;
    zk::Vec3 _corners[MaxCorners];
    int _cornerCount = 0;
    bool _collected = false;
    zk::Vec3 _target{0.0f};
    bool _hasTarget = false;
    bool _ramming = false;
    float _ramClock = 0.0f;
    float _retarget = 0.0f;
    // Unsticking: when the zarvok stops moving while it wants to, it walks
    // sideways for a moment.
    zk::Vec3 _lastPosition{0.0f};
    float _stillFor = 0.0f;
    float _detourFor = 0.0f;
    float _detourSign = 1.0f;
    zk::Vec2 _stick{0.0f};
};

} // namespace zarvok
