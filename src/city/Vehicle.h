#pragma once
// A parked vehicle: like a building, but it does not shake, and at its end
// its own kinematic body turns dynamic and is thrown up half as hard. Its
// object carries the tag "Vehicle", a box collider and a physics body.

#include "city/VehicleHealthBar.h"
#include "framework/MonoBase.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

#include <cstdint>

namespace zarvok {

class Vehicle : public MonoBase {
public:
    static constexpr float LiftImpulse = 15.0f;
    static constexpr float TipTorqueImpulse = 5000.0f;
    static constexpr float RemoveDelay = 2.0f;

    int32_t MaxHealth = 100;
    zk::Ref<VehicleHealthBar> HealthBar;

    bool IsDeath() const { return _isDeath; }

    void UpdateHealth(float power, Vec3 pos);
    void DestroyVehicle();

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
