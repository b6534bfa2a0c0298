#pragma once
// A sphere collider; its radius grows with the largest axis of the object's scale.

#include "platform/physics/Collider.h"

namespace zk {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    Vec3 ClosestPointLocal(Vec3 p, Vec3 scale) const override;

private:
    float _radius = 0.5f;
};

} // namespace zk
