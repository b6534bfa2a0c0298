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
class Item_AtomBomb_Warning;
class Item_Bonus;

class AutoPilot : public zk::Component {
public:
    static constexpr float ThreatRadius = 20.0f;
    static constexpr float RetargetSeconds = 0.5f;
    static constexpr float MaxRamsPerBuilding = 6.0f;
    static constexpr float RamRange = 16.0f;
    static constexpr float RamCycle = 1.4f;
    static constexpr float RamBackOff = 0.45f;
    // Items this near are worth the walk when they help the objective.
    static constexpr float ItemRange = 35.0f;
    // Planes this near (on the ground) and low enough are chased.
    static constexpr float PlaneRange = 22.0f;
    static constexpr float FleeRecheckSeconds = 0.4f;

    zk::Vec2 LastStick() const { return _stick; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    zk::Vec3 ChooseTarget(zk::Vec3 from, int level);
    void CollectBuildings();
    // Somewhere safe from every warning circle the zarvok stands in or near; false when it is safe.
    bool FleeBombs(const DinoController& dino, float reach, zk::Vec3& out);
    bool SafeFromBombs(zk::Vec3 p, float reach) const;
    // A support item within ItemRange that helps `type`; false when none.
    bool HelpfulItem(zk::Vec3 from, int type, zk::Vec3& out);
    // The nearest meat bonus item within ItemRange; false when none.
    bool NearestMeat(zk::Vec3 from, zk::Vec3& out);
    // A plane within reach of the bite soon; false when none.
    bool ReachablePlane(const DinoController& dino, zk::Vec3& out);

    // Where to walk now: the next corner of the walkable path to the target,
    // or the target itself when it is close or off the walkable area.
    zk::Vec3 Waypoint(zk::Vec3 from) const;

    zk::Ref<DinoController> _dino; // the zarvok of the level being played
    std::vector<zk::Ref<Building>> _buildings;
    std::vector<Item_AtomBomb_Warning*> _warnings; // scratch, refilled every tick
    std::vector<Item_Bonus*> _meat;                 // scratch
    bool _fleeing = false;
    zk::Vec3 _fleeTarget{0.0f};
    float _fleeFor = 0.0f;
    bool _chasingPlane = false;
    // The body, not the mouth, must reach the target (items, a way out of a blast).
    bool _aimBody = false;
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
