/*
 * Routes spawns and returns to the pool found by key in the current scene. The pooled spawns end
 * in SpawnByKey and the returns in Return, and both look the pool up afresh through PoolNamed, so
 * no pool pointer is kept between calls. A missing pool is logged; a spawn then gives nullptr and
 * a return does nothing. SpawnInstantiate stands apart, as its objects go to the scene and not to
 * a pool. AddTemp and ClearTemp share one static list for bulk returns.
 */
#include "common/PoolUtils.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/pool/ObjectPool.h"

#include <string>

namespace zarvok {
namespace {
zk::ObjectPool* PoolNamed(std::string_view key)
{
    zk::ObjectPool* pool = zk::ObjectPool::Find(key);
    if (!pool)
        zk::Log::Error("PoolUtils: no pool named '" + std::string(key) + "' in this scene");
    return pool;
}

// A time of zero or below returns the instance at once, while a positive one hands the delay to
// the pool. The inactive test is made now, not when the delay runs out.
void Return(std::string_view key, zk::GameObject& instance, float time)
{
    if (!instance.ActiveSelf())
        return; // already back in its pool
    if (zk::ObjectPool* pool = PoolNamed(key)) {
        if (time > 0.0f)
            pool->Despawn(instance, time);
        else
            pool->Despawn(instance);
    }
}
} // namespace

zk::GameObject* PoolUtils::SpawnByKey(std::string_view key, std::string_view templateName, Vec3 position,
                                      Quat rotation)
{
    zk::ObjectPool* pool = PoolNamed(key);
    return pool ? pool->Spawn(templateName, position, rotation) : nullptr;
}

zk::GameObject* PoolUtils::SpawnByKey(std::string_view key, const zk::Template& t, Vec3 position, Quat rotation)
{
    zk::ObjectPool* pool = PoolNamed(key);
    return pool ? pool->Spawn(t, position, rotation) : nullptr;
}

zk::GameObject* PoolUtils::Spawn(std::string_view templateName, Vec3 position, Quat rotation)
{
    return SpawnByKey(POOL_KEY, templateName, position, rotation);
}

zk::GameObject* PoolUtils::Spawn(const zk::Template& t, Vec3 position, Quat rotation)
{
    return SpawnByKey(POOL_KEY, t, position, rotation);
}

void PoolUtils::Prewarm(const zk::Template& t, int count)
{
    // A count of zero or below builds nothing, but the pool is looked up first, so a missing one
    // is still logged.
    if (zk::ObjectPool* pool = PoolNamed(POOL_KEY); pool && count > 0)
        pool->Hold(t, count);
}

void PoolUtils::Despawn(zk::GameObject& instance) { Return(POOL_KEY, instance, 0.0f); }
void PoolUtils::Despawn(zk::GameObject& instance, float time) { Return(POOL_KEY, instance, time); }
void PoolUtils::DespawnByKey(std::string_view key, zk::GameObject& instance) { Return(key, instance, 0.0f); }
void PoolUtils::DespawnByKey(std::string_view key, zk::GameObject& instance, float time)
{
    Return(key, instance, time);
}

zk::GameObject* PoolUtils::SpawnSound(std::string_view templateName, Vec3 position, Quat rotation)
{
    return SpawnByKey(POOL_SOUND_KEY, templateName, position, rotation);
}
void PoolUtils::DespawnSound(zk::GameObject& instance) { Return(POOL_SOUND_KEY, instance, 0.0f); }
void PoolUtils::DespawnSound(zk::GameObject& instance, float time) { Return(POOL_SOUND_KEY, instance, time); }

zk::GameObject* PoolUtils::SpawnInstantiate(const zk::Template& t, Vec3 position, Quat rotation, float duration)
{
    zk::Scene& scene = zk::SceneManager::Active();
    zk::GameObject& o = t.Instantiate(scene);
    o.transform().SetPositionAndRotation(position, rotation);
    if (duration > 0.0f)
        scene.Destroy(o, duration);
    return &o;
}

// The list is built on first use and shared by all callers. It holds Refs, so an object that is
// gone by the time of ClearTemp is skipped.
std::vector<zk::Ref<zk::GameObject>>& PoolUtils::PoolSpawnTempList()
{
    static std::vector<zk::Ref<zk::GameObject>> list;
    return list;
}

void PoolUtils::AddTemp(zk::GameObject& t) { PoolSpawnTempList().push_back(zk::Ref<zk::GameObject>(t)); }

void PoolUtils::ClearTemp()
{
    auto& list = PoolSpawnTempList();
    if (list.empty())
        return;
    // Despawn may run hooks that register more objects: take the list first.
    std::vector<zk::Ref<zk::GameObject>> taken;
    // After the swap the shared list is empty, so whatever a hook registers waits for the next
    // ClearTemp and cannot disturb the loop below.
    taken.swap(list);
    for (auto& r : taken)
        if (zk::GameObject* o = r.Get())
            Despawn(*o);
}

} // namespace zarvok
