#pragma once
// A named pool of template instances. Spawning takes an inactive instance of
// the template (building one when none is free), places it and activates it;
// returning deactivates it and keeps it for the next spawn. Each template's
// instances are kept apart. A pool lives on a scene object and is found by
// name through ObjectPool::Find.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/resources/Resources.h"

#include <string>
#include <string_view>
#include <vector>

namespace zk {

class ObjectPool;

// Marks a pooled instance: which pool and template it belongs to.
class PooledInstance final : public Component {
public:
    Ref<ObjectPool> Pool;
    const Template* Source = nullptr;
    uint32_t SpawnCount = 0; // bumped on every spawn, so a stale delayed return is ignored
};

class ObjectPool final : public Component {
public:
    explicit ObjectPool(std::string name) : _name(std::move(name)) {}

    const std::string& PoolName() const { return _name; }

    // Declares a template this pool holds, building `prewarm` instances now.
    void Hold(const Template& t, int prewarm = 0);
    bool Holds(std::string_view templateName) const;

    // By name: only templates this pool holds (a clear log line and nullptr otherwise).
    GameObject* Spawn(std::string_view templateName, Vec3 position, Quat rotation, Transform* parent = nullptr);
    // By reference: a template not held yet is taken on.
    GameObject* Spawn(const Template& t, Vec3 position, Quat rotation, Transform* parent = nullptr);
    template <class T>
    T* Spawn(std::string_view templateName, Vec3 position, Quat rotation, Transform* parent = nullptr)
    {
        GameObject* o = Spawn(templateName, position, rotation, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* Spawn(const Template& t, Vec3 position, Quat rotation, Transform* parent = nullptr)
    {
        GameObject* o = Spawn(t, position, rotation, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Returns an instance now. False when it is not a spawned instance of this pool.
    bool Despawn(GameObject& instance);
    // Returns it after `seconds` of scaled time, unless it was returned and spawned again meanwhile.
    void Despawn(GameObject& instance, float seconds);

    size_t SpawnedCount() const { return _spawned; }
    size_t FreeCount(std::string_view templateName) const;

    // The live pool of that name in the active or the persistent scene.
    static ObjectPool* Find(std::string_view name);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Group {
        const Template* Source;
        std::vector<Ref<GameObject>> Free;
    };
    struct Delayed {
        Ref<GameObject> Instance;
        uint32_t SpawnCount;
        double At;
    };
    Group* FindGroup(const Template& t);
    // By template name or path.
    const Group* FindGroup(std::string_view templateName) const;
    Group& GroupFor(const Template& t);
    GameObject& Build(Group& g);

    std::string _name;
    std::vector<Group> _groups;
    std::vector<Delayed> _delayed;
    size_t _spawned = 0;
};

} // namespace zk
