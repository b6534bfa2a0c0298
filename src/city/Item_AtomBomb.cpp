#include "city/Item_AtomBomb.h"

#include "city/BombHooks.h"
#include "city/Building.h"
#include "city/EnemyController.h"
#include "city/Vehicle.h"
#include "common/PoolConstants.h"
#include "common/PoolUtils.h"
#include "common/sound/SoundUtils.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "vocab/Tags.h"

namespace zarvok {

void Item_AtomBomb::OnEnable()
{
    // Fresh from the pool: not released yet.
    _isDrop = false;
    _isExplosion = false;
    if (!_rigid)
        _rigid = gameObject().GetComponent<zk::RigidBody>();
    if (zk::RigidBody* body = _rigid.Get())
        body->SetVelocity(Vec3(0.0f));
}

void Item_AtomBomb::Drop(float scale)
{
    _holeScale = scale;
    _isDrop = true;
    SoundUtils::AtomBombDrop();
}

void Item_AtomBomb::Update()
{
    if (_isDrop && !_isExplosion && trans->Position().y <= 0.0f)
        Explosion();
}

void Item_AtomBomb::Explosion()
{
    if (_isExplosion)
        return;
    _isExplosion = true;
    SoundUtils::AtomBombExplosion();
    const Vec3 at = trans->Position();
    PoolUtils::Spawn(PoolConstants::AtomExplosion, at, zk::IdentityQuat());
    const Vec3 crater(at.x, CraterHeight, at.z);
    if (zk::GameObject* hole = PoolUtils::Spawn(PoolConstants::HoleExplosion, crater, zk::IdentityQuat()))
        hole->transform().SetLocalScale(Vec3(CraterScalePerSize * _holeScale));
    ExplosionCallback.Invoke();
    ExplosionCallback.RemoveAllListeners();

    if (zk::PhysicsWorld* world = gameObject().scene().FindService<zk::PhysicsWorld>()) {
        world->OverlapSphere(crater, BlastRadius(_holeScale), Mask, _hits);
        // Colliders stay alive until the end of the frame, even those of
        // people sent back to their pool, so the list can be walked to its end.
        for (zk::Collider* hit : _hits)
            Blast(*hit);
        _hits.clear();
    }
    // Back to the pool rather than destroyed: the next bomb reuses it.
    PoolUtils::Despawn(gameObject());
    if (BombHooks::Exploded)
        BombHooks::Exploded();
}

void Item_AtomBomb::Blast(zk::Collider& hit)
{
    zk::GameObject& o = hit.gameObject();
    if (Building* building = o.GetComponentInParent<Building>()) {
        // The damage text of a blast would stand at the world's origin; the bar shows and goes at once.
        if (!building->IsDeath())
            building->UpdateHealth(BuildingDamage, Vec3(0.0f));
        return;
    }
    if (Vehicle* vehicle = o.GetComponentInParent<Vehicle>()) {
        if (!vehicle->IsDeath())
            vehicle->UpdateHealth(BuildingDamage, Vec3(0.0f));
        return;
    }
    if (o.CompareTag(Tags::Enemy)) {
        if (EnemyController* person = o.GetComponentInParent<EnemyController>(); person && !person->IsDeath())
            person->Death();
        return;
    }
    if ((o.CompareTag(Tags::Player) || o.CompareTag(Tags::Rival)) && BombHooks::KillZarvok)
        BombHooks::KillZarvok(hit);
}

} // namespace zarvok
