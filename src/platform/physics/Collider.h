#pragma once
// Base of the box, sphere and capsule colliders and of the character body.
//
// A collider takes part in its scene's physics while it is active and
// enabled, on its object's layer: a solid one blocks (and is blocked by)
// bodies and character bodies, a trigger only reports who overlaps it. Its
// pose follows its object's transform and its size follows the object's
// scale. Switched off, it is out of the world at once and reports nothing more.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace zk {

class PhysicsWorld;
class RigidBody;

// How the world treats a collider: never moving, moved by the game, or simulated.
enum class MotionKind : uint8_t { Static, Kinematic, Dynamic };

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    // Offset of the shape's centre from the object's origin, in the object's local space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    // The point of this collider nearest to `point` (world space); `point` itself when inside.
    Vec3 ClosestPoint(Vec3 point) const;
    // World position of the shape's centre.
    Vec3 WorldCenter() const;
    // The rigid body on this object that simulates this collider, if any.
    RigidBody* AttachedRigidBody() const { return _carrier; }

    // A character body moves itself by sweeps instead of being carried by a rigid body.
    virtual bool MovesItself() const { return false; }

    // Physics internals.
    MotionKind Motion() const { return _motion; }
    PhysicsWorld* World() const { return _world; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A size parameter changed: the physics shape is rebuilt.
    void ShapeChanged();
    // The physics shape for an absolute world scale, centred on the origin.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const = 0;
    // Closest point to `p`, both in the collider's own frame (centre at the
    // origin, axes of the object) and with the given absolute world scale.
    virtual Vec3 ClosestPointLocal(Vec3 p, Vec3 scale) const = 0;

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    bool _isTrigger = false;
    Vec3 _center{0.0f};

    PhysicsWorld* _world = nullptr;
    RigidBody* _carrier = nullptr;
    MotionKind _motion = MotionKind::Static;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object; // used when no body carries the shape
    Vec3 _shapeScale{1.0f};
    uint32_t _syncedVersion = 0;
    int _slot = -1; // index in the world's list while _object is in the world
};

} // namespace zk
