#pragma once
// The physics of one scene, on Bullet (single precision).
//
// Steps once per engine tick, before Start and Update, by the tick's scaled
// time (nothing moves at time scale 0). Before the step, colliders whose
// transform changed are moved to it; after it, dynamic bodies write their
// pose back to their objects, and the trigger and collision contacts that
// began or ended in the step are dispatched to the components of both
// objects (OnTriggerEnter/Exit, OnCollisionEnter/Exit; a trigger's own object
// first). Contacts are exact (shapes touching, not bounding boxes). A
// collider switched off, even by a handler during the dispatch, reports
// nothing more: no exit, and no enter until it is back on.
//
// Which pairs interact: the layer collision matrix (symmetric) must allow the
// two layers; two colliders of one object never interact; two static
// colliders never do; solid pairs need a dynamic body; triggers need
// something that moves (a body, a character body or a kinematic follower).

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btDbvtBroadphase;

namespace zk {

class Collider;
class RigidBody;

enum class TriggerQuery : uint8_t { Include, Ignore };

struct SweepHit {
    Collider* Other = nullptr;
    float Fraction = 1.0f; // of the way from start to end
    Vec3 Point{0.0f};
    Vec3 Normal{0.0f};
};

class PhysicsWorld final : public SceneService {
public:
    static constexpr int LayerCount = 32;
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    int Order() const override { return -100; }
    void PreUpdate() override;

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity);

    // Layer collision matrix; the same answer for (a, b) and (b, a).
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return !LayersCollide(a, b); }
    bool LayersCollide(int a, int b) const;

    // Every enabled collider on a layer of `layerMask` that overlaps the
    // sphere (exact shapes). `results` is cleared and filled; returns its size.
    size_t OverlapSphere(Vec3 centre, float radius, uint32_t layerMask, std::vector<Collider*>& results,
                         TriggerQuery triggers = TriggerQuery::Include);

    // Sweeps `self`'s shape from `from` to `to` (positions of its centre)
    // against solid colliders that its layer collides with; triggers and
    // surfaces it moves away from are passed through.
    bool Sweep(const Collider& self, Vec3 from, Vec3 to, SweepHit& hit);

    // Advances by `dt` seconds (PreUpdate does this with the tick's time).
    void Step(float dt);
    // Moves every collider whose transform changed to its new pose.
    void SyncTransforms();

    size_t ColliderCount() const { return _colliders.size(); }
    size_t BodyCount() const { return _bodies.size(); }

    // Internals, called by colliders and bodies when they switch on or off or change kind.
    void Refresh(GameObject& object);
    void Detach(Collider& collider);
    void Detach(RigidBody& body);
    void UpdateNow(Collider& collider); // after a character body moved itself
    bool PairAllowed(const Collider* a, const Collider* b) const;
    bool PairActive(const btCollisionObject* a, const btCollisionObject* b) const;

private:
    struct ContactPair {
        HandleId A, B; // A has the lower handle index
        bool Trigger;
        bool operator<(const ContactPair& o) const;
        bool operator==(const ContactPair& o) const { return A == o.A && B == o.B; }
    };
    struct ContactEvent {
        HandleId A, B;
        bool Trigger;
        bool Enter;
    };
    class Dispatcher;
    class PairFilter;
    class Simulation;

    void AddObject(Collider& c);
    void RemoveObject(Collider& c);
    void AddBody(RigidBody& b);
    void RemoveBody(RigidBody& b);
    void ConfigureBody(RigidBody& b);
    void PlaceCollider(Collider& c);
    void PlaceBody(RigidBody& b);
    void RebuildShape(Collider& c, Vec3 scale);
    void WriteBack();
    void CollectContacts();
    void DispatchContacts();
    void ForgetContacts(const Collider& c);

    Vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, LayerCount> _layerMasks;

    std::unique_ptr<btCollisionConfiguration> _config;
    std::unique_ptr<Dispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<PairFilter> _filter;
    std::unique_ptr<btConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;

    std::vector<Collider*> _colliders; // own collision objects in the world
    std::vector<RigidBody*> _bodies;
    std::vector<ContactPair> _previous, _current;
    std::vector<ContactEvent> _events;
    std::vector<Collider*> _rebuild;
    struct QueryStack;
    std::unique_ptr<QueryStack> _queryStack;
};

} // namespace zk
