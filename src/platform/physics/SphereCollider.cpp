/*
 * Turns one local radius and the object's scale into a Bullet sphere and a closest-point query;
 * both go through the same scaled radius, so they agree in size.
 */
#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace zk {

namespace {
float ScaledRadius(float radius, Vec3 scale) { return radius * std::max({scale.x, scale.y, scale.z}); }
} // namespace

void SphereCollider::SetRadius(float radius)
{
    _radius = std::abs(radius);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vec3 scale) const
{
    return std::make_unique<btSphereShape>(ScaledRadius(_radius, scale));
}

Vec3 SphereCollider::ClosestPointLocal(Vec3 p, Vec3 scale) const
{
    float r = ScaledRadius(_radius, scale);
    float d = glm::length(p);
    // A point inside is returned as it is; one at distance 4 with r = 2 is halved onto the
    // surface.
    return d <= r ? p : p * (r / d);
}

} // namespace zk
