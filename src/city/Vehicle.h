#pragma once
// A parked vehicle: like a building, but it does not shake, and at its end
// its own kinematic body turns dynamic and is thrown up half as hard. Its
// object carries the tag "Vehicle", a box collider and a physics body.

#include "city/Destructible.h"
#include "city/VehicleHealthBar.h"

namespace zarvok {

class Vehicle : public Destructible {
public:
    static constexpr float LiftImpulse = 15.0f;

    Vehicle();

    zk::Ref<VehicleHealthBar> HealthBar;

    void DestroyVehicle() { Break(); }

protected:
    ::zarvok::HealthBar* Bar() const override { return HealthBar.Get(); }
};

} // namespace zarvok
