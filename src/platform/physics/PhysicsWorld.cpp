/*
 * Mirrors one scene's colliders and rigid bodies in a Bullet world. Refresh and Detach register
 * and remove them; each one keeps in _slot its index in _colliders or _bodies. Step pushes poses
 * changed by the game into Bullet, simulates, writes the results back to the transforms, compares
 * the touching pairs with those of the step before and only then calls the enter and exit
 * handlers. A carried collider is not in _colliders, because its body stands for it. OverlapSphere
 * syncs poses first, while Sweep uses those Bullet already holds.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

Collider* ColliderOf(const btCollisionObject* o) { return static_cast<Collider*>(o->getUserPointer()); }

// A body or a character body on the object moves its colliders.
bool HasMover(const GameObject& o)
{
    for (auto& c : o.Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        if (dynamic_cast<const RigidBody*>(c.get()))
            return true;
        // A character body counts as a mover of its own object and, through the parent walk in
        // Refresh, of colliders on child objects.
        if (auto* col = dynamic_cast<const Collider*>(c.get()); col && col->MovesItself())
            return true;
    }
    return false;
}

// Two colliders of different objects, not both static, and either one a trigger or one dynamic.
bool KindsMayInteract(const Collider* a, const Collider* b)
{
    if (!a || !b || &a->gameObject() == &b->gameObject())
        return false;
    MotionKind ka = a->Motion(), kb = b->Motion();
    if (ka == MotionKind::Static && kb == MotionKind::Static)
        return false;
    // Two kinematic solids make no pair, as the solver could push neither. Character bodies still
    // block each other through Sweep, which does not ask this function.
    return a->IsTrigger() || b->IsTrigger() || ka == MotionKind::Dynamic || kb == MotionKind::Dynamic;
}

} // namespace

// Decides, every step, which overlapping pairs go through the narrow phase.
class PhysicsWorld::Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, const PhysicsWorld& world)
        : btCollisionDispatcher(config), _owner(world)
    {
    }
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override
    {
        // The order matters: PairActive needs two non-null colliders, which PairAllowed ensures.
        return _owner.PairAllowed(ColliderOf(a), ColliderOf(b)) && _owner.PairActive(a, b);
    }

private:
    const PhysicsWorld& _owner;
};

// Decides which bounding-box overlaps become pairs at all. Layers are left to
// the per-step check, since an object's layer may change at any time.
class PhysicsWorld::PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override
    {
        const Collider* a = ColliderOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const Collider* b = ColliderOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        // A body that carries no collider has a null user pointer, so it never gets a pair.
        return KindsMayInteract(a, b);
    }
};

// Our bodies do not use continuous collision, so the per-step prediction of
// every body's motion for swept contacts would only be thrown away.
class PhysicsWorld::Simulation final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar timeStep) override
    {
        // One body with a motion threshold is enough to bring the full prediction back. Otherwise
        // contacts predicted in an earlier step are released, so that none linger.
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0.0f) {
                btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
                return;
            }
        releasePredictiveContacts();
    }
};

struct PhysicsWorld::QueryStack {
    btNodeStack Nodes;
};

bool PhysicsWorld::ContactPair::operator<(const ContactPair& o) const
{
    // CollectContacts sorts by this order and then merges two lists that must both follow it. The
    // Trigger flag plays no part.
    if (A.Index != o.A.Index)
        return A.Index < o.A.Index;
    return B.Index < o.B.Index;
}

PhysicsWorld::PhysicsWorld(Scene& /*scene*/)
{
    // Every layer collides with every other until IgnoreLayerCollision says otherwise.
    _layerMasks.fill(AllLayers);
    // Contact manifolds (large: four contact points each) pooled for 2,048
    // touching pairs instead of the library's 4,096: the crowd holds at most 512
    // people, and every scene's world (the persistent one too) would otherwise
    // fill some 2 MB of pool at creation. The pair algorithms keep their pool.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 2048;
    _config = std::make_unique<btDefaultCollisionConfiguration>(pools);
    _dispatcher = std::make_unique<Dispatcher>(_config.get(), *this);
    _broadphase = std::make_unique<btDbvtBroadphase>();
    // A moved collider looks for new pairs only when it leaves its stretched bounds (below), and then
    // only around itself: a deferred pass would walk every recently moved collider against the whole
    // world each step.
    _broadphase->m_deferedcollide = false;
    // Bounds of moving colliders are stretched ahead of their motion, so that most moves need no tree update.
    _broadphase->m_prediction = 0.5f;
    _filter = std::make_unique<PairFilter>();
    // Bullet asks the filter at the moment a pair arises, so it has to be in place before the
    // first object is added.
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // Bullet keeps bare pointers to these four parts, so they must outlive the world built on
    // them.
    _world =
        std::make_unique<Simulation>(_dispatcher.get(), _broadphase.get(), _solver.get(), _config.get());
    _world->setGravity(bt::ToBt(_gravity));
    // Dynamic bodies here are debris and toppling buildings, never stacks:
    // half the default solver iterations look the same and cost far less.
    _world->getSolverInfo().m_numIterations = 5;
    // Static and game-moved colliders are kept asleep and updated only when they move.
    _world->setForceUpdateAllAabbs(false);
    _queryStack = std::make_unique<QueryStack>();
    _queryStack->Nodes.reserve(128);
}

PhysicsWorld::~PhysicsWorld()
{
    // Objects that outlive the world (moved to another scene) forget it.
    for (Collider* c : _colliders) {
        _world->removeCollisionObject(c->_object.get());
        // With _world cleared, a later OnDisable or destructor of the collider does not call into
        // a world that is gone.
        c->_slot = -1;
        c->_world = nullptr;
    }
    for (RigidBody* b : _bodies) {
        _world->removeRigidBody(b->_body.get());
        b->_slot = -1;
        b->_world = nullptr;
        if (b->_carried) {
            // A carried collider is not in _colliders, so the loop above did not reach it; it is
            // released through its body.
            b->_carried->_carrier = nullptr;
            b->_carried->_world = nullptr;
            b->_carried = nullptr;
        }
    }
    _colliders.clear();
    _bodies.clear();
}

void PhysicsWorld::SetGravity(Vec3 gravity)
{
    _gravity = gravity;
    _world->setGravity(bt::ToBt(gravity));
    // Bullet's own call hands the new gravity to active bodies only. This loop also reaches
    // sleeping ones, which would otherwise fall by the old value once woken.
    for (RigidBody* b : _bodies)
        if (b->_type == BodyType::Dynamic && b->_useGravity)
            b->_body->setGravity(bt::ToBt(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore)
{
    if (a < 0 || a >= LayerCount || b < 0 || b >= LayerCount)
        return;
    if (ignore) {
        // Both masks change together, so LayersCollide may read either side: ignoring 1 and 3
        // clears bit 3 of mask 1 and bit 1 of mask 3. Nothing is registered again, because layers
        // are checked on every step and sweep.
        _layerMasks[a] &= ~(1u << b);
        _layerMasks[b] &= ~(1u << a);
    } else {
        _layerMasks[a] |= 1u << b;
        _layerMasks[b] |= 1u << a;
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const
{
    if (a < 0 || a >= LayerCount || b < 0 || b >= LayerCount)
        return false;
    return (_layerMasks[a] >> b) & 1u;
}

bool PhysicsWorld::PairAllowed(const Collider* a, const Collider* b) const
{
    return KindsMayInteract(a, b) && LayersCollide(a->gameObject().Layer(), b->gameObject().Layer());
}

bool PhysicsWorld::PairActive(const btCollisionObject* a, const btCollisionObject* b) const
{
    // A sleeping dynamic body keeps its contacts as they were until something wakes it.
    bool da = ColliderOf(a)->_motion == MotionKind::Dynamic;
    bool db = ColliderOf(b)->_motion == MotionKind::Dynamic;
    // Static and game-moved colliders are kept asleep on purpose, so asking for an active one here
    // would stop triggers from ever noticing them.
    if (!da && !db)
        return true;
    return (da && a->isActive()) || (db && b->isActive());
}

// ---- registration --------------------------------------------------------------

void PhysicsWorld::Refresh(GameObject& o)
{
    // Works out the standing of the whole object afresh. The first enabled body carries the first
    // enabled collider that is solid and does not move itself; every other live collider becomes a
    // Bullet object of its own. The choice depends on all components together, so a change to one
    // of them goes through here too.
    RigidBody* body = nullptr;
    Collider* carried = nullptr;
    for (auto& c : o.Components())
        if (auto* b = dynamic_cast<RigidBody*>(c.get()); b && b->IsActiveAndEnabled()) {
            body = b;
            break;
        }
    // Colliders below a mover are kinematic even without a body of their own, since they travel
    // with the parent. As static ones they would get no pairs with static triggers.
    bool moving = body != nullptr || HasMover(o);
    for (Transform* p = o.transform().Parent(); p && !moving; p = p->Parent())
        moving = HasMover(p->gameObject());
    if (body)
        for (auto& c : o.Components())
            if (auto* col = dynamic_cast<Collider*>(c.get());
                col && col->IsActiveAndEnabled() && !col->_isTrigger && !col->MovesItself()) {
                carried = col;
                break;
            }

    // Take everything of this object out, then put back what is live. Re-adding
    // makes the broad phase judge its pairs again under the new kinds.
    for (auto& c : o.Components()) {
        if (auto* col = dynamic_cast<Collider*>(c.get())) {
            // Removal drops Bullet's contacts but leaves the records in _previous, so a pair found
            // touching again in the next step reports neither an exit nor a second enter.
            if (col->_slot >= 0)
                RemoveObject(*col);
            col->_carrier = nullptr;
        } else if (auto* b = dynamic_cast<RigidBody*>(c.get())) {
            if (b->_slot >= 0)
                RemoveBody(*b);
            b->_carried = nullptr;
        }
    }
    if (body) {
        body->_world = this;
        body->_carried = carried;
        if (carried) {
            carried->_carrier = body;
            carried->_world = this;
            // Set before AddBody, because adding the body makes PairFilter judge its pairs by this
            // value.
            carried->_motion = body->_type == BodyType::Dynamic   ? MotionKind::Dynamic
                               : body->_type == BodyType::Static ? MotionKind::Static
                                                                  : MotionKind::Kinematic;
        }
        AddBody(*body);
    }
    for (auto& c : o.Components())
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col != carried && col->IsActiveAndEnabled()) {
            col->_world = this;
            col->_motion = moving ? MotionKind::Kinematic : MotionKind::Static;
            AddObject(*col);
        }
}

void PhysicsWorld::Detach(Collider& c)
{
    // Erasing the records first means that no exit is reported for a collider that is switched
    // off. It must already count as inactive when a body carries it, or the Refresh below would
    // pick it again; that Refresh gives the body another collider or the bare shape.
    ForgetContacts(c);
    if (c._slot >= 0)
        RemoveObject(c);
    if (c._carrier)
        Refresh(c.gameObject());
    c._carrier = nullptr;
}

void PhysicsWorld::Detach(RigidBody& b)
{
    if (b._slot >= 0)
        RemoveBody(b);
    if (b._carried)
        b._carried->_carrier = nullptr;
    b._carried = nullptr;
    // The collider that the body carried is still live and has no Bullet object now; Refresh gives
    // it one as a static or kinematic collider.
    Refresh(b.gameObject());
}

void PhysicsWorld::AddObject(Collider& c)
{
    Vec3 scale = glm::abs(c.transform().LossyScale());
    // The shape has the scale built in, so it is reused only while the absolute scale is exactly
    // the same. ShapeChanged forces a rebuild by leaving it null.
    if (!c._shape || scale != c._shapeScale) {
        c._shape = c.BuildShape(scale);
        c._shapeScale = scale;
    }
    if (!c._object)
        c._object = std::make_unique<btCollisionObject>();
    btCollisionObject* o = c._object.get();
    o->setCollisionShape(c._shape.get());
    o->setUserPointer(&c);
    int flags = c._motion == MotionKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                 : btCollisionObject::CF_KINEMATIC_OBJECT;
    // Bullet still finds contacts for a trigger, which CollectContacts reads, but the solver does
    // not push anything apart.
    if (c._isTrigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    Transform& t = c.transform();
    btTransform pose = bt::ToBt(t.TransformPoint(c._center), t.Rotation());
    o->setWorldTransform(pose);
    o->setInterpolationWorldTransform(pose);
    // Group and mask have all bits set: the choice of pairs is left to PairFilter and Dispatcher.
    _world->addCollisionObject(o, -1, -1);
    // Bullet's per-step bounds update skips sleeping objects, so resting colliders cost nothing
    // there. PlaceCollider updates the bounds when one moves.
    o->forceActivationState(ISLAND_SLEEPING);
    c._syncedVersion = t.Version();
    c._slot = static_cast<int>(_colliders.size());
    _colliders.push_back(&c);
}

void PhysicsWorld::RemoveObject(Collider& c)
{
    _world->removeCollisionObject(c._object.get());
    // The last entry fills the gap, so removal takes constant time but changes the order: removing
    // A from A, B, C leaves C, B with C in slot 0. Do not call this while walking _colliders.
    // _slot is reset at the end because `c` may itself be the last entry.
    Collider* last = _colliders.back();
    _colliders[c._slot] = last;
    last->_slot = c._slot;
    _colliders.pop_back();
    c._slot = -1;
}

void PhysicsWorld::ConfigureBody(RigidBody& b)
{
    Collider* carried = b._carried;
    btCollisionShape* shape = nullptr;
    if (carried) {
        Vec3 scale = glm::abs(carried->transform().LossyScale());
        if (!carried->_shape || scale != carried->_shapeScale) {
            carried->_shape = carried->BuildShape(scale);
            carried->_shapeScale = scale;
        }
        shape = carried->_shape.get();
    } else {
        // Bullet needs some shape for every body. This one touches nothing, as the user pointer
        // stays null and contact response is switched off below.
        if (!b._bareShape)
            b._bareShape = std::make_unique<btSphereShape>(0.5f);
        shape = b._bareShape.get();
    }
    if (!b._body) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
        b._body = std::make_unique<btRigidBody>(info);
    }
    btRigidBody& r = *b._body;
    r.setCollisionShape(shape);
    r.setUserPointer(carried);
    // The Bullet body is reused when the object is registered again, so flags left from an earlier
    // type or collider are cleared first.
    int flags = r.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (!carried)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    int bodyFlags = r.getFlags();
    if (b._type == BodyType::Dynamic) {
        btVector3 inertia(0, 0, 0);
        if (carried)
            shape->calculateLocalInertia(b._mass, inertia);
        else
            inertia = btVector3(b._mass, b._mass, b._mass) / 3.0f; // a unit cube
        r.setMassProps(b._mass, inertia);
        // With the same inertia about every axis (cubes, spheres) the gyroscopic term is zero: not worth
        // computing for every body every step.
        if (inertia.x() == inertia.y() && inertia.y() == inertia.z())
            bodyFlags &= ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
        else
            bodyFlags |= BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    } else {
        r.setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= b._type == BodyType::Static ? btCollisionObject::CF_STATIC_OBJECT
                                             : btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    // Has to follow setMassProps, which marks a body without mass as static; setting the flags
    // afterwards lets a kinematic body be kinematic only.
    r.setCollisionFlags(flags);
    r.setDamping(b._linearDamping, b._angularDamping);
    // Without the flag Bullet would give the body world gravity when it is added and whenever the
    // world's gravity changes.
    if (b._useGravity)
        bodyFlags &= ~BT_DISABLE_WORLD_GRAVITY;
    else
        bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
    r.setFlags(bodyFlags);
    r.updateInertiaTensor();
}

void PhysicsWorld::AddBody(RigidBody& b)
{
    ConfigureBody(b);
    btRigidBody& r = *b._body;
    // Placed before it is added, so that Bullet computes the first bounds from the right pose.
    PlaceBody(b);
    _world->addRigidBody(&r, -1, -1);
    if (b._type == BodyType::Dynamic) {
        // Bullet multiplies this acceleration by the body's mass, so it has to come after
        // ConfigureBody has set the mass.
        r.setGravity(b._useGravity ? bt::ToBt(_gravity) : btVector3(0, 0, 0));
        r.forceActivationState(ACTIVE_TAG);
        r.setDeactivationTime(0.0f);
    } else {
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
        r.forceActivationState(ISLAND_SLEEPING);
    }
    b._slot = static_cast<int>(_bodies.size());
    _bodies.push_back(&b);
    b.ApplyPending();
}

void PhysicsWorld::RemoveBody(RigidBody& b)
{
    _world->removeRigidBody(b._body.get());
    RigidBody* last = _bodies.back();
    _bodies[b._slot] = last;
    last->_slot = b._slot;
    _bodies.pop_back();
    b._slot = -1;
}

// ---- poses ---------------------------------------------------------------------

void PhysicsWorld::PlaceCollider(Collider& c)
{
    Transform& t = c.transform();
    btTransform pose = bt::ToBt(t.TransformPoint(c._center), t.Rotation());
    btCollisionObject* o = c._object.get();
    o->setWorldTransform(pose);
    o->setInterpolationWorldTransform(pose);
    // The object sleeps, so Bullet would not refresh its bounds by itself, and queries and pairs
    // would keep using the old place.
    _world->updateSingleAabb(o);
    c._syncedVersion = t.Version();
}

void PhysicsWorld::PlaceBody(RigidBody& b)
{
    Transform& t = b.transform();
    // Bullet's body has its origin at the centre of the carried shape, not at the object's origin.
    // WriteBack takes the same offset off again.
    Vec3 centre = b._carried ? t.TransformPoint(b._carried->_center) : t.Position();
    btTransform pose = bt::ToBt(centre, t.Rotation());
    btRigidBody& r = *b._body;
    r.setWorldTransform(pose);
    r.setInterpolationWorldTransform(pose);
    // AddBody calls this before the body is in the world, when there are no bounds to update.
    // Later calls also wake a dynamic body, since its old resting contacts no longer hold.
    if (b._slot >= 0) {
        _world->updateSingleAabb(&r);
        if (b._type == BodyType::Dynamic)
            r.activate(true);
    }
    b._syncedVersion = t.Version();
    if (b._carried)
        b._carried->_syncedVersion = b._syncedVersion;
}

void PhysicsWorld::UpdateNow(Collider& c)
{
    if (c._slot >= 0)
        PlaceCollider(c);
}

void PhysicsWorld::RebuildShape(Collider& c, Vec3 scale)
{
    // The old shape stays alive until nothing in the world refers to it.
    std::unique_ptr<btCollisionShape> old = std::move(c._shape);
    // Shape and scale are stored here, so AddObject or ConfigureBody finds them matching and does
    // not build the shape a second time.
    c._shape = c.BuildShape(scale);
    c._shapeScale = scale;
    if (c._slot >= 0) {
        // Taking the object out also drops the contact data Bullet cached for the old shape.
        RemoveObject(c);
        AddObject(c);
    } else if (RigidBody* b = c._carrier) {
        // Read before the body leaves the world and set again afterwards, so that a change of
        // scale does not cost a dynamic body its motion.
        Vec3 v = b->Velocity(), w = b->AngularVelocity();
        RemoveBody(*b);
        AddBody(*b);
        if (b->_type == BodyType::Dynamic) {
            b->_body->setLinearVelocity(bt::ToBt(v));
            b->_body->setAngularVelocity(bt::ToBt(w));
        }
    }
}

void PhysicsWorld::SyncTransforms()
{
    // Rebuilding removes and adds entries, which reorders _colliders and _bodies. Those that need
    // it are therefore gathered here and handled after both loops.
    _rebuild.clear();
    for (Collider* c : _colliders) {
        Transform& t = c->transform();
        if (t.Version() == c->_syncedVersion)
            continue;
        if (glm::abs(t.LossyScale()) != c->_shapeScale)
            _rebuild.push_back(c);
        else
            PlaceCollider(*c);
    }
    for (RigidBody* b : _bodies) {
        Transform& t = b->transform();
        if (t.Version() == b->_syncedVersion)
            continue;
        if (b->_carried && glm::abs(t.LossyScale()) != b->_carried->_shapeScale)
            _rebuild.push_back(b->_carried);
        else
            PlaceBody(*b); // a dynamic body moved by the game is teleported, keeping its velocity
    }
    for (Collider* c : _rebuild)
        RebuildShape(*c, glm::abs(c->transform().LossyScale()));
    _rebuild.clear();
}

// ---- stepping ------------------------------------------------------------------

void PhysicsWorld::PreUpdate()
{
    float dt = Time::DeltaTime();
    if (dt > 0.0f)
        Step(dt);
}

void PhysicsWorld::Step(float dt)
{
    if (dt <= 0.0f)
        return;
    SyncTransforms();
    // Time scales above 1 are split so that no sub-step is longer than a tick.
    int steps = std::max(1, static_cast<int>(std::ceil(dt / Time::TickSeconds - 1e-3f)));
    // The small amount taken off above keeps rounding noise from adding a sub-step: a dt of 1.0005
    // ticks still runs as 1, while 2.5 ticks run as 3.
    float h = dt / static_cast<float>(steps);
    // Noted before the simulation, because a body that falls asleep during this step has still
    // moved and WriteBack must copy its last pose.
    for (RigidBody* b : _bodies)
        b->_wasActive = b->_type == BodyType::Dynamic && b->_body->isActive();
    for (int i = 0; i < steps; ++i) {
        for (RigidBody* b : _bodies)
            if (b->_type == BodyType::Dynamic && (b->_force != Vec3(0.0f) || b->_torque != Vec3(0.0f))) {
                // Bullet clears applied forces at the end of stepSimulation, so they are applied
                // again for each sub-step and act over the whole of dt.
                b->_body->applyCentralForce(bt::ToBt(b->_force));
                b->_body->applyTorque(bt::ToBt(b->_torque));
            }
        // With 0 as the maximum, Bullet runs one step of exactly h instead of saving up time for
        // its own fixed steps.
        _world->stepSimulation(h, 0);
    }
    for (RigidBody* b : _bodies) {
        // A force lasts for one Step, so the game has to add a lasting one again each time.
        b->_force = Vec3(0.0f);
        b->_torque = Vec3(0.0f);
    }
    // The transforms are written before handlers run, so those see the new poses. Handlers come
    // last because they may add or remove colliders, which must not happen while bodies or
    // manifolds are being walked.
    WriteBack();
    CollectContacts();
    DispatchContacts();
}

void PhysicsWorld::WriteBack()
{
    for (RigidBody* b : _bodies) {
        if (b->_type != BodyType::Dynamic || !(b->_wasActive || b->_body->isActive()))
            continue;
        b->ClampSpin();
        const btTransform& pose = b->_body->getWorldTransform();
        Quat rotation = bt::ToQuat(pose.getRotation());
        Vec3 position = bt::ToVec(pose.getOrigin());
        // Undoes the offset from PlaceBody: with centre (0, 1, 0), scale 2 and no rotation, a body
        // at height 5 puts the object at height 3.
        if (Collider* c = b->_carried)
            position -= rotation * (c->_center * c->_shapeScale);
        Transform& t = b->transform();
        t.SetPositionAndRotation(position, rotation);
        // Without this the next SyncTransforms would take our own write for a move by the game and
        // wake the body each step, so that it could never fall asleep.
        b->_syncedVersion = t.Version();
        if (b->_carried)
            b->_carried->_syncedVersion = b->_syncedVersion;
    }
}

// ---- contacts ------------------------------------------------------------------

void PhysicsWorld::CollectContacts()
{
    _current.clear();
    const int count = _dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0)
            continue;
        Collider* a = ColliderOf(m->getBody0());
        Collider* b = ColliderOf(m->getBody1());
        // Bullet keeps a pair's manifold when the dispatcher stops processing it, for example
        // after a layer change. Asking again drops such a pair from _current, which produces its
        // exit event.
        if (!PairAllowed(a, b))
            continue;
        bool trigger = a->_isTrigger || b->_isTrigger;
        if (trigger) {
            // Triggers report real overlaps only, not the contact margin around a shape.
            bool touching = false;
            for (int j = 0; j < points && !touching; ++j)
                touching = m->getContactPoint(j).getDistance() <= 0.0f;
            if (!touching)
                continue;
        }
        // Handles are stored instead of pointers, since the records outlive this step and a
        // collider may be destroyed meanwhile. The lower index goes first, so 7 with 3 and 3 with
        // 7 are the same pair.
        HandleId ha = a->Handle(), hb = b->Handle();
        if (hb.Index < ha.Index)
            std::swap(ha, hb);
        _current.push_back({ha, hb, trigger});
    }
    std::sort(_current.begin(), _current.end());
    _current.erase(std::unique(_current.begin(), _current.end()), _current.end());

    _events.clear();
    // Walks both sorted lists side by side. With 1-2 and 3-4 before, and 1-2 and 5-6 now, 1-2
    // advances both without an event, 3-4 becomes an exit and 5-6 an enter.
    size_t i = 0, j = 0;
    while (i < _current.size() || j < _previous.size()) {
        if (j == _previous.size() || (i < _current.size() && _current[i] < _previous[j])) {
            _events.push_back({_current[i].A, _current[i].B, _current[i].Trigger, true});
            ++i;
        } else if (i == _current.size() || _previous[j] < _current[i]) {
            _events.push_back({_previous[j].A, _previous[j].B, _previous[j].Trigger, false});
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    // The pairs of this step become the basis for the next. The old list is kept only for its
    // memory and cleared on the next call.
    _previous.swap(_current);
}

namespace {
void Notify(Collider& self, Collider& other, bool trigger, bool enter)
{
    auto& comps = self.gameObject().Components();
    // Walked by index with the size read anew each time, because a handler may add a component and
    // so move the list's storage.
    for (size_t i = 0; i < comps.size(); ++i) {
        // A collider switched off by an earlier handler reports nothing more.
        if (!self.IsActiveAndEnabled() || !other.IsActiveAndEnabled())
            return;
        Component* c = comps[i].get();
        if (!c->IsActiveAndEnabled())
            continue;
        if (trigger)
            enter ? c->OnTriggerEnter(other) : c->OnTriggerExit(other);
        else
            enter ? c->OnCollisionEnter(other) : c->OnCollisionExit(other);
    }
}
} // namespace

void PhysicsWorld::DispatchContacts()
{
    for (size_t i = 0; i < _events.size(); ++i) {
        const ContactEvent e = _events[i];
        // An earlier handler may have destroyed one of the two, so both are looked up right before
        // use. The casts hold because CollectContacts stores handles of colliders only.
        auto* a = static_cast<Collider*>(Object::Resolve(e.A));
        auto* b = static_cast<Collider*>(Object::Resolve(e.B));
        if (!a || !b)
            continue;
        // The trigger's own object hears first.
        if (e.Trigger && !a->_isTrigger)
            std::swap(a, b);
        Notify(*a, *b, e.Trigger, e.Enter);
        Notify(*b, *a, e.Trigger, e.Enter);
    }
    _events.clear();
}

void PhysicsWorld::ForgetContacts(const Collider& c)
{
    HandleId h = c.Handle();
    // The remaining records keep their order, which the merge in CollectContacts relies on.
    std::erase_if(_previous, [h](const ContactPair& p) { return p.A == h || p.B == h; });
}

// ---- queries -------------------------------------------------------------------

size_t PhysicsWorld::OverlapSphere(Vec3 centre, float radius, uint32_t layerMask, std::vector<Collider*>& results,
                                   TriggerQuery triggers)
{
    results.clear();
    // Written as a negation so that a NaN radius is refused as well; the results are already empty
    // by then.
    if (!(radius >= 0.0f))
        return 0;
    // Moves made by the game since the last step count at once, as the bounds in the tree are
    // brought up to date first.
    SyncTransforms();
    struct Collect final : btDbvt::ICollide {
        Vec3 Centre;
        float RadiusSq;
        uint32_t Mask;
        bool Triggers;
        std::vector<Collider*>* Out;
        void Process(const btDbvtNode* leaf) override
        {
            auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
            Collider* c = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (!c || (c->IsTrigger() && !Triggers))
                return;
            int layer = c->gameObject().Layer();
            if (layer < 0 || layer >= LayerCount || !((Mask >> layer) & 1u))
                return;
            // The tree compares bounding boxes only, so this is the exact test. A centre inside
            // the collider is its own closest point, which gives distance 0 and a hit even for
            // radius 0.
            Vec3 d = c->ClosestPoint(Centre) - Centre;
            if (glm::dot(d, d) <= RadiusSq)
                Out->push_back(c);
        }
    } collect;
    collect.Centre = centre;
    collect.RadiusSq = radius * radius;
    collect.Mask = layerMask;
    collect.Triggers = triggers == TriggerQuery::Include;
    collect.Out = &results;
    const btDbvtVolume volume = btDbvtVolume::FromCR(bt::ToBt(centre), radius);
    // Bullet keeps recently moved and resting objects in two separate trees, so both are searched.
    // They share one node stack, whose memory is reused from query to query.
    for (btDbvt& set : _broadphase->m_sets)
        set.collideTVNoStackAlloc(set.m_root, volume, _queryStack->Nodes, collect);
    return results.size();
}

bool PhysicsWorld::Sweep(const Collider& self, Vec3 from, Vec3 to, SweepHit& hit)
{
    struct Callback final : btCollisionWorld::ConvexResultCallback {
        const PhysicsWorld* World;
        const Collider* Self;
        btVector3 Direction;
        SweepHit* Hit;
        bool needsCollision(btBroadphaseProxy* proxy) const override
        {
            const Collider* c = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            // Triggers never block, and other colliders on the same object would stop the sweep at
            // its start.
            if (!c || c == Self || c->IsTrigger() || &c->gameObject() == &Self->gameObject())
                return false;
            return World->LayersCollide(c->gameObject().Layer(), Self->gameObject().Layer());
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override
        {
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                   r.m_hitNormalLocal;
            // Only surfaces faced by the motion count. Otherwise a shape that already touches a
            // wall could neither leave it nor slide along it.
            if (n.dot(Direction) >= 0.0f)
                return 1.0f; // leaving that surface
            // Results come in no useful order, so the smallest fraction wins. Lowering
            // m_closestHitFraction also lets Bullet skip obstacles farther away.
            if (r.m_hitFraction < m_closestHitFraction) {
                m_closestHitFraction = r.m_hitFraction;
                Hit->Other = ColliderOf(r.m_hitCollisionObject);
                Hit->Fraction = r.m_hitFraction;
                Hit->Point = bt::ToVec(r.m_hitPointLocal);
                Hit->Normal = bt::ToVec(n);
            }
            return r.m_hitFraction;
        }
    } callback;
    // A collider that has not been registered since its last shape change has no shape to sweep.
    // `hit` is left untouched in these cases, so callers must look at the return value first.
    if (!self._shape || from == to)
        return false;
    hit = SweepHit{};
    callback.World = this;
    callback.Self = &self;
    callback.Direction = bt::ToBt(to - from);
    callback.Hit = &hit;
    btQuaternion rotation = bt::ToBt(self.transform().Rotation());
    // The cast requires a convex shape from BuildShape, as boxes and capsules are. Rotation is the
    // same at both ends, so the shape only slides, and fraction 0.25 of a 4 unit sweep means a hit
    // after 1 unit.
    _world->convexSweepTest(static_cast<const btConvexShape*>(self._shape.get()), btTransform(rotation, bt::ToBt(from)),
                            btTransform(rotation, bt::ToBt(to)), callback);
    return hit.Other != nullptr;
}

} // namespace zk
