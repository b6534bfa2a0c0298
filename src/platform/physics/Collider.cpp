/*
 * Ties a collider to its scene's physics world: enabling registers the whole object, disabling
 * detaches the collider, and a change of trigger, centre or shape registers the object again while
 * the collider is live. Changes made while it is switched off are only stored and take effect at
 * the next OnEnable.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

namespace zk {

Collider::Collider() = default;

Collider::~Collider()
{
    // Normally already out through OnDisable; this only guards odd teardown orders.
    if (_world && _slot >= 0)
        _world->Detach(*this);
}

void Collider::SetTrigger(bool trigger)
{
    if (_isTrigger == trigger)
        return;
    _isTrigger = trigger;
    if (_world && IsActiveAndEnabled())
        _world->Refresh(gameObject());
}

void Collider::SetCenter(Vec3 center)
{
    _center = center;
    if (_world && IsActiveAndEnabled())
        _world->Refresh(gameObject());
}

void Collider::ShapeChanged()
{
    // The old shape lives until nothing in the world refers to it.
    std::unique_ptr<btCollisionShape> old = std::move(_shape);
    // Moving _shape out left it null, which makes Refresh build a new one. While the collider is
    // off it stays null until it is enabled.
    if (_world && IsActiveAndEnabled())
        _world->Refresh(gameObject());
}

void Collider::OnEnable()
{
    _world = &gameObject().scene().Service<PhysicsWorld>();
    _world->Refresh(gameObject());
}

void Collider::OnDisable()
{
    if (_world)
        _world->Detach(*this);
}

Vec3 Collider::WorldCenter() const { return transform().TransformPoint(_center); }

Vec3 Collider::ClosestPoint(Vec3 point) const
{
    const Transform& t = transform();
    Vec3 centre = t.TransformPoint(_center);
    Quat rotation = t.Rotation();
    // Only position and rotation are undone here; the scale is still in `local`, so
    // ClosestPointLocal has to be given it.
    Vec3 local = glm::inverse(rotation) * (point - centre);
    Vec3 closest = ClosestPointLocal(local, glm::abs(t.LossyScale()));
    return centre + rotation * closest;
}

} // namespace zk
