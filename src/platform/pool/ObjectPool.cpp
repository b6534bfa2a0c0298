/*
 * Keeps inactive instances per template and hands them out again. Awake enters the pool in a
 * per-scene registry that the static Find searches, and OnDestroy takes it out. Spawn pops a free
 * instance or builds one, and Despawn pushes it back; the marker that Build puts on an instance
 * ties it to its pool and template. Timed returns wait in a list that Update works through,
 * checked against the marker's spawn count.
 */
#include "platform/pool/ObjectPool.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <map>

namespace zk {
namespace {
// Pools by name, per scene. Small: a game has two or three pools.
class PoolRegistry final : public SceneService {
public:
    explicit PoolRegistry(Scene&) {}
    std::vector<Ref<ObjectPool>> Pools;
    ObjectPool* Find(std::string_view name) const
    {
        // An entry whose Ref has gone null is passed over. Of two live pools with one name, the
        // one that awoke first is returned.
        for (auto& p : Pools)
            if (ObjectPool* pool = p.Get(); pool && pool->PoolName() == name)
                return pool;
        return nullptr;
    }
};
} // namespace

void ObjectPool::Awake() { gameObject().scene().Service<PoolRegistry>().Pools.push_back(Ref<ObjectPool>(this)); }

void ObjectPool::OnDestroy()
{
    if (auto* reg = gameObject().scene().FindService<PoolRegistry>())
        std::erase_if(reg->Pools, [this](const Ref<ObjectPool>& p) { return !p || p.Get() == this; });
}

ObjectPool* ObjectPool::Find(std::string_view name)
{
    // A pool in the active scene hides one of the same name in the persistent scene.
    if (auto* reg = SceneManager::Active().FindService<PoolRegistry>())
        if (ObjectPool* p = reg->Find(name))
            return p;
    if (auto* reg = SceneManager::Persistent().FindService<PoolRegistry>())
        return reg->Find(name);
    return nullptr;
}

ObjectPool::Group* ObjectPool::FindGroup(const Template& t)
{
    // Matched by address, so two Template objects with the same name get separate groups.
    for (auto& g : _groups)
        if (g.Source == &t)
            return &g;
    return nullptr;
}

const ObjectPool::Group* ObjectPool::FindGroup(std::string_view templateName) const
{
    for (auto& g : _groups)
        if (g.Source->Name() == templateName || g.Source->Path() == templateName)
            return &g;
    return nullptr;
}

ObjectPool::Group& ObjectPool::GroupFor(const Template& t)
{
    if (Group* g = FindGroup(t))
        return *g;
    // Only the address is stored, so the template must outlive the pool's use of it. The push can
    // move the groups in memory, which ends references and pointers to them taken earlier.
    _groups.push_back({&t, {}});
    return _groups.back();
}

GameObject& ObjectPool::Build(Group& g)
{
    GameObject& o = g.Source->Instantiate(gameObject().scene(), &transform(), false);
    // Spawn uses this marker without a null check, so whatever goes into a Free list must carry
    // one.
    auto& marker = o.AddComponent<PooledInstance>();
    marker.Pool = Ref<ObjectPool>(this);
    marker.Source = g.Source;
    return o;
}

void ObjectPool::Hold(const Template& t, int prewarm)
{
    Group& g = GroupFor(t);
    const Template* source = g.Source;
    for (int i = 0; i < prewarm; ++i) {
        // Build may add groups (a template that pools others): look ours up again.
        GameObject& o = Build(*FindGroup(*source));
        FindGroup(*source)->Free.push_back(Ref<GameObject>(o));
    }
}

bool ObjectPool::Holds(std::string_view templateName) const
{
    return FindGroup(templateName) != nullptr;
}

GameObject* ObjectPool::Spawn(std::string_view templateName, Vec3 position, Quat rotation, Transform* parent)
{
    if (const Group* g = FindGroup(templateName))
        return Spawn(*g->Source, position, rotation, parent);
    Log::Error("ObjectPool '" + _name + "': no template named '" + std::string(templateName) + "' in this pool");
    return nullptr;
}

GameObject* ObjectPool::Spawn(const Template& t, Vec3 position, Quat rotation, Transform* parent)
{
    Group& g = GroupFor(t);
    GameObject* o = nullptr;
    // Takes from the back, so the instance returned last is reused first. Null entries are popped
    // on the way and do not come up again.
    while (!g.Free.empty() && !o) {
        o = g.Free.back().Get(); // an instance destroyed by someone else is skipped
        g.Free.pop_back();
    }
    if (!o)
        o = &Build(g);
    Transform& tr = o->transform();
    Transform* wanted = parent ? parent : &transform();
    if (tr.Parent() != wanted)
        tr.SetParent(wanted, false);
    // Pose and spawn count are set before SetActive(true), so code that runs on activation already
    // sees the new values.
    tr.SetPositionAndRotation(position, rotation);
    auto* marker = o->GetComponent<PooledInstance>();
    ++marker->SpawnCount;
    ++_spawned;
    o->SetActive(true);
    return o;
}

bool ObjectPool::Despawn(GameObject& instance)
{
    auto* marker = instance.GetComponent<PooledInstance>();
    if (!marker || marker->Pool.Get() != this) {
        Log::Error("ObjectPool '" + _name + "': '" + instance.Name() + "' is not an instance of this pool");
        return false;
    }
    // Inactive means already returned. Without this check a second call would put the instance
    // into Free twice, and two spawns could hand out the same object.
    if (!instance.ActiveSelf())
        return false; // already back
    instance.SetActive(false);
    if (instance.transform().Parent() != &transform())
        instance.transform().SetParent(&transform(), false);
    GroupFor(*marker->Source).Free.push_back(Ref<GameObject>(instance));
    --_spawned;
    return true;
}

void ObjectPool::Despawn(GameObject& instance, float seconds)
{
    if (seconds <= 0.0f) {
        Despawn(instance);
        return;
    }
    auto* marker = instance.GetComponent<PooledInstance>();
    uint32_t count = marker ? marker->SpawnCount : 0;
    _delayed.push_back({Ref<GameObject>(instance), count, Time::Seconds() + seconds});
}

void ObjectPool::Update()
{
    if (_delayed.empty())
        return;
    // The small slack lets an entry due right now count as due despite rounding.
    double now = Time::Seconds() + 1e-6;
    // Despawn may run hooks that queue more delayed returns: index loop.
    for (size_t i = 0; i < _delayed.size(); ++i) {
        if (_delayed[i].At > now)
            continue;
        // Works on a copy, because a return queued from within Despawn can reallocate _delayed.
        // The entry is marked before that call and erased only after the loop, which keeps the
        // indices valid.
        Delayed d = _delayed[i];
        _delayed[i].At = -1.0; // done
        GameObject* o = d.Instance.Get();
        if (!o)
            continue;
        auto* marker = o->GetComponent<PooledInstance>();
        // Queued at count 3, then returned early and spawned again, the marker says 4: the old
        // entry no longer matches and the new use is left alone.
        if (marker && marker->SpawnCount == d.SpawnCount)
            Despawn(*o);
    }
    std::erase_if(_delayed, [](const Delayed& d) { return d.At < 0.0; });
}

size_t ObjectPool::FreeCount(std::string_view templateName) const
{
    const Group* g = FindGroup(templateName);
    if (!g)
        return 0;
    size_t n = 0;
    // Counts live entries only, since Free can still hold instances that were destroyed.
    for (auto& r : g->Free)
        n += r ? 1 : 0;
    return n;
}

} // namespace zk
