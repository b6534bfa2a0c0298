#pragma once
// A simulated body on an object. It uses the first enabled solid collider of
// its object as its shape (with no such collider it still moves, touching
// nothing). A dynamic body moves under gravity, forces and contacts and
// writes its pose back to the object; a kinematic body follows its object's
// transform and pushes dynamic bodies; a static one never moves.
// The type can change at run time, and a body can be added to an object at
// run time (a building that tips over once destroyed).

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>

class btRigidBody;
class btCollisionShape;

namespace zk {

class Collider;
class PhysicsWorld;

enum class BodyType : uint8_t { Dynamic, Kinematic, Static };

enum class ForceMode : uint8_t {
    Force,   // continuous, over the next physics step (newtons, newton-metres)
    Impulse, // at once (newton-seconds)
};

class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    bool IsKinematic() const { return _type == BodyType::Kinematic; }
    // true: kinematic; false: dynamic.
    void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    float LinearDamping() const { return _linearDamping; }
    float AngularDamping() const { return _angularDamping; }
    void SetDamping(float linear, float angular);
    // Spin is clamped to this (radians per second), so that a big torque impulse tips a body over
    // rather than spinning it like a top.
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond) { _maxAngularVelocity = radiansPerSecond; }

    // Forces and impulses act on dynamic bodies only, and wake a sleeping body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);
    bool IsSleeping() const;
    void WakeUp();

    // The collider whose shape the body uses; nullptr when it touches nothing.
    Collider* ShapeCollider() const { return _carried; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ClampSpin();
    void ApplyPending();

    BodyType _type = BodyType::Dynamic;
    float _mass = 1.0f;
    bool _useGravity = true;
    float _linearDamping = 0.0f;
    float _angularDamping = 0.05f;
    float _maxAngularVelocity = 7.0f;
    // Asked for before the body was in a world, or to be applied each sub-step.
    Vec3 _force{0.0f}, _torque{0.0f};
    Vec3 _impulse{0.0f}, _torqueImpulse{0.0f};
    Vec3 _velocity{0.0f}, _angularVelocity{0.0f};
    bool _pendingVelocity = false;

    PhysicsWorld* _world = nullptr;
    Collider* _carried = nullptr;
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btCollisionShape> _bareShape; // used with no collider
    uint32_t _syncedVersion = 0;
    int _slot = -1;
    bool _wasActive = false;
};

} // namespace zk
