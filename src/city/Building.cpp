#include "city/Building.h"

#include "common/PoolConstants.h"
#include "common/PoolUtils.h"
#include "platform/tween/Tweens.h"

namespace zarvok {

void Building::Start()
{
    Prepare();
}

// Done when the scene starts, or at the first hit if that comes earlier.
void Building::Prepare()
{
    if (_prepared)
        return;
    _prepared = true;
    _rigid = gameObject().GetComponent<zk::RigidBody>();
    _collider = gameObject().GetComponent<zk::BoxCollider>();
    if (BuildingHealthBar* bar = HealthBar.Get()) {
        bar->gameObject().SetActive(false);
        bar->Init(static_cast<float>(MaxHealth));
        bar->DestroyCallback.AddListener(*this, [this] { DestroyBuilding(); });
    }
}

void Building::UpdateHealth(float power, Vec3 pos)
{
    Prepare();
    // A shake started over a running one would take its jittered pose as the
    // rest pose and leave the building tilted: finish the old one first.
    if (!_isDeath)
        zk::Tweens::Kill(*trans, true);
    BuildingHealthBar* bar = HealthBar.Get();
    if (bar) {
        bar->gameObject().SetActive(true);
        bar->UpdateHealthBar(power);
        bar->transform().SetPosition(pos);
    }
    if (_isDeath)
        return;
    zk::Tweens::ShakeRotation(*trans, ShakeSeconds, ShakeStrength,
                              {.Vibrato = ShakeVibrato, .Randomness = ShakeRandomness, .FadeOut = true});
}

void Building::DestroyBuilding()
{
    if (_isDeath)
        return;
    _isDeath = true;
    zk::Tweens::Kill(*trans); // from here on the body moves the building
    if (zk::BoxCollider* collider = _collider.Get())
        collider->SetEnabled(false);
    // A fresh body: with the collider off it touches nothing on its way up.
    zk::RigidBody* rigid = _rigid.Get();
    if (!rigid) {
        rigid = &gameObject().AddComponent<zk::RigidBody>();
        _rigid = rigid;
    }
    rigid->SetType(zk::BodyType::Dynamic);
    rigid->AddForce(Vec3(0.0f, LiftImpulse, 0.0f), zk::ForceMode::Impulse);
    rigid->AddTorque(zk::Forward * TipTorqueImpulse, zk::ForceMode::Impulse);
    PoolUtils::Spawn(PoolConstants::BuildingExplosion, trans->Position(), zk::IdentityQuat());
    if (BuildingHealthBar* bar = HealthBar.Get())
        bar->DestroyBuilding();
    gameObject().scene().Destroy(gameObject(), RemoveDelay);
}

} // namespace zarvok
