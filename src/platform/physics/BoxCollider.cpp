#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

namespace zk {

void BoxCollider::SetSize(Vec3 size)
{
    _size = glm::abs(size);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vec3 scale) const
{
    Vec3 half = _size * scale * 0.5f;
    auto shape = std::make_unique<btBoxShape>(bt::ToBt(half));
    // Bullet keeps its margin inside the box; thin boxes need a thinner one.
    float smallest = std::min({half.x, half.y, half.z});
    shape->setMargin(std::clamp(smallest * 0.2f, 0.001f, 0.04f));
    return shape;
}

Vec3 BoxCollider::ClosestPointLocal(Vec3 p, Vec3 scale) const
{
    Vec3 half = _size * scale * 0.5f;
    return glm::clamp(p, -half, half);
}

} // namespace zk
