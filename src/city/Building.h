#pragma once
// A building of the city: it takes damage from the zarvok's rams and the
// atom bomb's blast, shakes while it stands, and once its health runs out it
// tips over into the air, explodes and is removed 2 seconds later. Its
// object carries the tag "Building" and a box collider.

#include "city/BuildingHealthBar.h"
#include "city/Destructible.h"
#include "vocab/GameEnum.h"

namespace zarvok {

class Building : public Destructible {
public:
    static constexpr float LiftImpulse = 30.0f;
    static constexpr float ShakeSeconds = 0.5f;
    static constexpr float ShakeStrength = 1.0f;
    static constexpr int ShakeVibrato = 90;
    static constexpr float ShakeRandomness = 180.0f;

    Building();

    // None for an ordinary building; a landmark otherwise.
    GameEnum::BuildingType Type = GameEnum::BuildingType::None;
    zk::Ref<BuildingHealthBar> HealthBar;

    void DestroyBuilding() { Break(); }

protected:
    ::zarvok::HealthBar* Bar() const override { return HealthBar.Get(); }
    void BeforeHit() override;
    void AfterSurvivedHit() override;
    void OnBreaking() override;
};

} // namespace zarvok
