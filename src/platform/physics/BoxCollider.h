#pragma once
// A box collider: `Size` is the full edge length on each local axis, before the object's scale.

#include "platform/physics/Collider.h"

namespace zk {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size) : _size(size) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    Vec3 ClosestPointLocal(Vec3 p, Vec3 scale) const override;

private:
    Vec3 _size{1.0f};
};

} // namespace zk
