#pragma once
// A building of the city: it takes damage from the zarvok's rams and the
// atom bomb's blast, shakes while it stands, and once its health runs out it
// tips over into the air, explodes and is removed 2 seconds later. Its
// object carries the tag "Building" and a box collider.

#include "city/BuildingHealthBar.h"
#include "framework/MonoBase.h"
#include "level/GameEnum.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

#include <cstdint>

namespace zarvok {

class Building : public MonoBase {
public:
    static constexpr float LiftImpulse = 30.0f;
    static constexpr float TipTorqueImpulse = 5000.0f;
    static constexpr float RemoveDelay = 2.0f;
    static constexpr float ShakeSeconds = 0.5f;
    static constexpr float ShakeStrength = 1.0f;
    static constexpr int ShakeVibrato = 90;
    static constexpr float ShakeRandomness = 180.0f;

    // None for an ordinary building; a landmark otherwise.
    GameEnum::BuildingType Type = GameEnum::BuildingType::None;
    int32_t MaxHealth = 100;
    zk::Ref<BuildingHealthBar> HealthBar;

    bool IsDeath() const { return _isDeath; }

    // `power` points of damage, the bar shown at `pos`. Read IsDeath afterwards
    // to learn whether this hit destroyed the building.
    void UpdateHealth(float power, Vec3 pos);
    void DestroyBuilding();

protected:
    void Start() override;

private:
    void Prepare();

    zk::Ref<zk::RigidBody> _rigid;
    zk::Ref<zk::BoxCollider> _collider;
    bool _prepared = false;
    bool _isDeath = false;
};

} // namespace zarvok
