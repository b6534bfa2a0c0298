/*
 * Turns a capsule's radius, full height and axis into a scaled radius and core segment, from which
 * both the Bullet shape and the closest point are computed.
 */
#include "platform/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

namespace zk {

void CapsuleCollider::SetRadius(float radius)
{
    _radius = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    _height = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis)
{
    _direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::Scaled(Vec3 scale, float& radius, float& halfSegment) const
{
    int a = _direction;
    // The larger scale of the two cross axes sets the radius, and the caps are taken off the
    // length: radius 0.5, height 2, axis 1 and scale (1, 3, 2) give radius 1 and half segment 3 -
    // 1 = 2.
    radius = _radius * std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    halfSegment = std::max(0.0f, _height * scale[a] * 0.5f - radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vec3 scale) const
{
    float r = 0.0f, half = 0.0f;
    Scaled(scale, r, half);
    switch (_direction) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, 2.0f * half);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(r, 2.0f * half);
    default:
        return std::make_unique<btCapsuleShape>(r, 2.0f * half);
    }
}

Vec3 CapsuleCollider::ClosestPointLocal(Vec3 p, Vec3 scale) const
{
    float r = 0.0f, half = 0.0f;
    Scaled(scale, r, half);
    Vec3 core(0.0f);
    core[_direction] = std::clamp(p[_direction], -half, half);
    Vec3 d = p - core;
    float len = glm::length(d);
    // A point on the core has length 0 and is returned as inside, before the division.
    return len <= r ? p : core + d * (r / len);
}

} // namespace zk
