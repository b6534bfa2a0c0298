#include "city/Vehicle.h"

#include "common/PoolConstants.h"
#include "common/PoolUtils.h"

namespace zarvok {

void Vehicle::Start()
{
    Prepare();
}

void Vehicle::Prepare()
{
    if (_prepared)
        return;
    _prepared = true;
    _rigid = gameObject().GetComponent<zk::RigidBody>();
    _collider = gameObject().GetComponent<zk::BoxCollider>();
    if (VehicleHealthBar* bar = HealthBar.Get()) {
        bar->gameObject().SetActive(false);
        bar->Init(static_cast<float>(MaxHealth));
        bar->DestroyCallback.AddListener(*this, [this] { DestroyVehicle(); });
    }
}

void Vehicle::UpdateHealth(float power, Vec3 pos)
{
    Prepare();
    if (VehicleHealthBar* bar = HealthBar.Get()) {
        bar->gameObject().SetActive(true);
        bar->UpdateHealthBar(power);
        bar->transform().SetPosition(pos);
    }
}

void Vehicle::DestroyVehicle()
{
    if (_isDeath)
        return;
    _isDeath = true;
    if (zk::BoxCollider* collider = _collider.Get())
        collider->SetEnabled(false);
    // The template keeps the body kinematic while the vehicle is parked.
    zk::RigidBody* rigid = _rigid.Get();
    if (!rigid) {
        rigid = &gameObject().AddComponent<zk::RigidBody>();
        _rigid = rigid;
    }
    rigid->SetType(zk::BodyType::Dynamic);
    rigid->AddForce(Vec3(0.0f, LiftImpulse, 0.0f), zk::ForceMode::Impulse);
    rigid->AddTorque(zk::Forward * TipTorqueImpulse, zk::ForceMode::Impulse);
    PoolUtils::Spawn(PoolConstants::VehicleExplosion, trans->Position(), zk::IdentityQuat());
    if (VehicleHealthBar* bar = HealthBar.Get())
        bar->DestroyVehicle();
    gameObject().scene().Destroy(gameObject(), RemoveDelay);
}

} // namespace zarvok
