#pragma once
// A capsule collider: `Height` is the full length, caps included, along the
// local axis `Direction` (0 = x, 1 = y, 2 = z); it is never shorter than 2 x radius.

#include "platform/physics/Collider.h"

namespace zk {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1)
        : _radius(radius), _height(height), _direction(direction)
    {
    }

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int axis);

    // Radius and half length of the core segment with the given absolute scale.
    void Scaled(Vec3 scale, float& radius, float& halfSegment) const;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    Vec3 ClosestPointLocal(Vec3 p, Vec3 scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace zk
