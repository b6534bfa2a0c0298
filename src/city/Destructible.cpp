#include "city/Destructible.h"

#include "common/PoolUtils.h"

namespace zarvok {

void Destructible::Start()
{
    Prepare();
}

// Done when the scene starts, or at the first hit if that comes earlier.
void Destructible::Prepare()
{
    if (_prepared)
        return;
    _prepared = true;
    _rigid = gameObject().GetComponent<zk::RigidBody>();
    _collider = gameObject().GetComponent<zk::BoxCollider>();
    _flash = gameObject().GetComponent<HitFlash>();
    if (HealthBar* bar = Bar()) {
        bar->gameObject().SetActive(false);
        bar->Init(static_cast<float>(MaxHealth));
        bar->DestroyCallback.AddListener(*this, [this] { Break(); });
    }
}

void Destructible::UpdateHealth(float power, Vec3 pos)
{
    Prepare();
    if (!_isDeath)
        BeforeHit();
    if (HitFlash* flash = _flash.Get())
        flash->Play();
    if (HealthBar* bar = Bar()) {
        bar->gameObject().SetActive(true);
        bar->UpdateHealthBar(power);
        bar->transform().SetPosition(pos);
    }
    if (!_isDeath)
        AfterSurvivedHit();
}

void Destructible::Break()
{
    if (_isDeath)
        return;
    _isDeath = true;
    OnBreaking();
    if (zk::BoxCollider* collider = _collider.Get())
        collider->SetEnabled(false);
    // A vehicle's template keeps its body kinematic while parked; a building
    // gets a fresh one, which with the collider off touches nothing on its way up.
    zk::RigidBody* rigid = _rigid.Get();
    if (!rigid) {
        rigid = &gameObject().AddComponent<zk::RigidBody>();
        _rigid = rigid;
    }
    rigid->SetType(zk::BodyType::Dynamic);
    rigid->AddForce(Vec3(0.0f, _liftImpulse, 0.0f), zk::ForceMode::Impulse);
    rigid->AddTorque(zk::Forward * TipTorqueImpulse, zk::ForceMode::Impulse);
    PoolUtils::Spawn(_explosionPool, trans->Position(), zk::IdentityQuat());
    if (HealthBar* bar = Bar())
        bar->StopAndHide();
    gameObject().scene().Destroy(gameObject(), RemoveDelay);
}

} // namespace zarvok
