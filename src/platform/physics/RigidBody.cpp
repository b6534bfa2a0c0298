/*
 * Keeps a rigid body's settings and motion requests usable whether or not its Bullet body is in
 * the world. Enabling looks up the scene's PhysicsWorld and has it refresh the whole object;
 * disabling detaches the body. A `_slot` of 0 or more marks the attached state, in which setters
 * act on `_body` directly. Otherwise velocities and impulses are held in fields until ApplyPending
 * hands them over.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace zk {

RigidBody::RigidBody() = default;

RigidBody::~RigidBody()
{
    if (_world && _slot >= 0)
        _world->Detach(*this);
}

void RigidBody::OnEnable()
{
    _world = &gameObject().scene().Service<PhysicsWorld>();
    _world->Refresh(gameObject());
}

void RigidBody::OnDisable()
{
    if (_world)
        _world->Detach(*this);
}

void RigidBody::SetType(BodyType type)
{
    if (_type == type)
        return;
    _type = type;
    if (_world && IsActiveAndEnabled())
        _world->Refresh(gameObject());
}

void RigidBody::SetMass(float mass)
{
    // Zero, negative and NaN masses all become 0.001, since Bullet treats mass 0 as immovable.
    _mass = mass > 0.0f ? mass : 1e-3f;
    if (_world && _slot >= 0 && _type == BodyType::Dynamic)
        _world->Refresh(gameObject());
}

void RigidBody::SetUseGravity(bool use)
{
    if (_useGravity == use)
        return;
    _useGravity = use;
    if (_world && _slot >= 0) {
        int flags = _body->getFlags();
        _body->setFlags(use ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
        if (_type == BodyType::Dynamic) {
            // The flag only stops the world from assigning its gravity; the body keeps its own
            // stored value, so that is replaced here too.
            _body->setGravity(use ? bt::ToBt(_world->Gravity()) : btVector3(0, 0, 0));
            _body->activate(true);
        }
    }
}

void RigidBody::SetDamping(float linear, float angular)
{
    _linearDamping = linear;
    _angularDamping = angular;
    if (_body)
        _body->setDamping(linear, angular);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode)
{
    if (_type != BodyType::Dynamic)
        return;
    if (mode == ForceMode::Force) {
        // Continuous forces add up here even while detached; ApplyPending neither applies nor
        // clears them.
        _force += force;
        if (_slot >= 0)
            _body->activate(true);
        return;
    }
    if (_slot < 0) {
        _impulse += force;
        return;
    }
    _body->activate(true);
    _body->applyCentralImpulse(bt::ToBt(force));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode)
{
    if (_type != BodyType::Dynamic)
        return;
    if (mode == ForceMode::Force) {
        _torque += torque;
        if (_slot >= 0)
            _body->activate(true);
        return;
    }
    if (_slot < 0) {
        _torqueImpulse += torque;
        return;
    }
    _body->activate(true);
    _body->applyTorqueImpulse(bt::ToBt(torque));
    ClampSpin();
}

void RigidBody::ApplyPending()
{
    if (_type != BodyType::Dynamic || _slot < 0)
        return;
    if (_pendingVelocity) {
        _body->setLinearVelocity(bt::ToBt(_velocity));
        _body->setAngularVelocity(bt::ToBt(_angularVelocity));
        _pendingVelocity = false;
    }
    // Impulses go on top of the velocity set above; in the other order it would overwrite them.
    // With mass 2, pending velocity 3 and impulse 4 give 3 + 4/2 = 5.
    if (_impulse != Vec3(0.0f))
        _body->applyCentralImpulse(bt::ToBt(_impulse));
    if (_torqueImpulse != Vec3(0.0f))
        _body->applyTorqueImpulse(bt::ToBt(_torqueImpulse));
    _impulse = _torqueImpulse = Vec3(0.0f);
    ClampSpin();
}

// Scales the spin down to the limit, keeping its axis: limit 7 and spin (0, 14, 0) give a factor
// of 0.5 and (0, 7, 0). A limit of 0 or less turns clamping off. Needs `_body` to exist.
void RigidBody::ClampSpin()
{
    btVector3 w = _body->getAngularVelocity();
    float limit = _maxAngularVelocity;
    if (limit > 0.0f && w.length2() > limit * limit)
        _body->setAngularVelocity(w * (limit / w.length()));
}

Vec3 RigidBody::Velocity() const
{
    if (_slot < 0)
        return _pendingVelocity ? _velocity : Vec3(0.0f);
    return bt::ToVec(_body->getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity)
{
    if (_slot < 0 || _type != BodyType::Dynamic) {
        _velocity = velocity;
        // Must run before the flag is set: a detached body with nothing pending then reads zero,
        // not a stale `_angularVelocity`.
        _angularVelocity = AngularVelocity();
        _pendingVelocity = true;
        return;
    }
    _body->activate(true);
    _body->setLinearVelocity(bt::ToBt(velocity));
}

Vec3 RigidBody::AngularVelocity() const
{
    if (_slot < 0)
        return _pendingVelocity ? _angularVelocity : Vec3(0.0f);
    return bt::ToVec(_body->getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond)
{
    if (_slot < 0 || _type != BodyType::Dynamic) {
        _velocity = Velocity();
        _angularVelocity = radiansPerSecond;
        _pendingVelocity = true;
        return;
    }
    _body->activate(true);
    _body->setAngularVelocity(bt::ToBt(radiansPerSecond));
    ClampSpin();
}

bool RigidBody::IsSleeping() const
{
    // Detached and non-dynamic bodies report awake.
    return _slot >= 0 && _type == BodyType::Dynamic && !_body->isActive();
}

void RigidBody::WakeUp()
{
    if (_slot >= 0 && _type == BodyType::Dynamic)
        _body->activate(true);
}

} // namespace zk
