#pragma once
// The game's one entry to the object pools: "Pools" for everything pooled in
// a level, "Pool_Sound" for the sound-effect players. A return of an inactive
// object does nothing: an inactive pooled object is already back.

#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"

#include <string_view>
#include <vector>

namespace zarvok {

using zk::Quat;
using zk::Vec3;

class PoolUtils {
public:
    static constexpr std::string_view POOL_KEY = "Pools";
    static constexpr std::string_view POOL_SOUND_KEY = "Pool_Sound";

    static zk::GameObject* Spawn(std::string_view templateName, Vec3 position, Quat rotation);
    static zk::GameObject* Spawn(const zk::Template& t, Vec3 position, Quat rotation);
    template <class T, class Source>
    static T* Spawn(const Source& templateOrName, Vec3 position, Quat rotation)
    {
        zk::GameObject* o = Spawn(templateOrName, position, rotation);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Builds `count` more instances of `t` into the main pool now, so that
    // play does not build them later.
    static void Prewarm(const zk::Template& t, int count);
    static void Despawn(zk::GameObject& instance);
    static void Despawn(zk::GameObject& instance, float time);

    static zk::GameObject* SpawnByKey(std::string_view key, std::string_view templateName, Vec3 position,
                                      Quat rotation);
    static zk::GameObject* SpawnByKey(std::string_view key, const zk::Template& t, Vec3 position, Quat rotation);
    template <class T, class Source>
    static T* SpawnByKey(std::string_view key, const Source& templateOrName, Vec3 position, Quat rotation)
    {
        zk::GameObject* o = SpawnByKey(key, templateOrName, position, rotation);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static void DespawnByKey(std::string_view key, zk::GameObject& instance);
    static void DespawnByKey(std::string_view key, zk::GameObject& instance, float time);

    static zk::GameObject* SpawnSound(std::string_view templateName, Vec3 position, Quat rotation);
    template <class T>
    static T* SpawnSound(std::string_view templateName, Vec3 position, Quat rotation)
    {
        zk::GameObject* o = SpawnSound(templateName, position, rotation);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static void DespawnSound(zk::GameObject& instance);
    static void DespawnSound(zk::GameObject& instance, float time);

    // A new, unpooled instance; destroyed `duration` seconds later when duration > 0.
    static zk::GameObject* SpawnInstantiate(const zk::Template& t, Vec3 position, Quat rotation,
                                            float duration = 0.0f);

    // Objects registered for a later bulk return.
    static void AddTemp(zk::GameObject& t);
    // Returns every registered object through Despawn, in order, then empties the list.
    static void ClearTemp();
    static std::vector<zk::Ref<zk::GameObject>>& PoolSpawnTempList();
};

} // namespace zarvok
