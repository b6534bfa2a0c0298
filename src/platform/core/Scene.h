#pragma once
// A scene owns its objects, runs their frame hooks and holds the per-scene
// services (physics world, navigation, tweens...). Destruction is deferred to
// the end of the frame.

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zk {

// A per-scene system, created on first use through Scene::Service<T>().
class SceneService {
public:
    virtual ~SceneService() = default;
    // Lower runs first within a phase.
    virtual int Order() const { return 0; }
    // Before Start and Update (physics step, contacts, crowd).
    virtual void PreUpdate() {}
    // After Update and the routines (tweens).
    virtual void PostUpdate() {}
    // After LateUpdate (drawing, audio).
    virtual void PostLateUpdate() {}
    // Called with the scene's objects still alive when the scene unloads.
    virtual void OnSceneUnload() {}
};

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Destroys an object (with its children) or a single component at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Destroys after `seconds` of scaled time.
    void Destroy(GameObject& object, float seconds);

    // Searches active objects only, in creation order.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType() const
    {
        for (auto& o : _objects)
            if (!o->IsDestroying() && o->ActiveInHierarchy())
                if (T* c = o->GetComponent<T>())
                    return c;
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const
    {
        for (auto& o : _objects)
            if (!o->IsDestroying() && o->ActiveInHierarchy())
                o->GetComponents<T>(out);
    }

    // Top-level objects in sibling order.
    const std::vector<GameObject*>& Roots() const { return _roots; }
    size_t ObjectCount() const { return _objects.size(); }

    RoutineScheduler& Routines() { return _routines; }

    template <class T>
    T& Service()
    {
        if (T* found = FindService<T>())
            return *found;
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        AddService(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* FindService() const
    {
        for (auto& s : _services)
            if (s.Type == std::type_index(typeid(T)))
                return static_cast<T*>(s.Instance.get());
        for (auto& s : _pendingServices)
            if (s.Type == std::type_index(typeid(T)))
                return static_cast<T*>(s.Instance.get());
        return nullptr;
    }

    // One frame: PreUpdate, Start, Update, routines, PostUpdate, LateUpdate,
    // PostLateUpdate, then the deferred destructions.
    void RunFrame();
    void ProcessDestroyed();
    // Destroys everything now (scene unload).
    void Clear();

    // Engine internals.
    void Register(Component& c);
    void QueueStart(Component& c);
    // Moves a root object and its children between scenes (kept across loads).
    std::vector<std::unique_ptr<GameObject>> ReleaseTree(GameObject& root);
    void AdoptTree(std::vector<std::unique_ptr<GameObject>> tree);
    void RootAdded(GameObject& o);
    void RootRemoved(GameObject& o);
    size_t RootIndexOf(const GameObject& o) const;
    void SetRootIndex(GameObject& o, size_t index);

private:
    struct ServiceEntry {
        std::type_index Type;
        std::unique_ptr<SceneService> Instance;
    };
    struct TimedDestroy {
        Ref<GameObject> Target;
        double At;
    };
    void AddService(std::type_index type, std::unique_ptr<SceneService> s);
    void InsertService(ServiceEntry entry);
    template <class F>
    void EachService(F&& f);
    void MarkDestroying(GameObject& o);
    void DestroyNow(GameObject& o);

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects; // creation order
    std::vector<GameObject*> _roots;
    std::vector<Component*> _components;
    std::vector<Component*> _startQueue;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    std::vector<TimedDestroy> _timedDestroys;
    std::vector<ServiceEntry> _services; // sorted by Order
    // Services made while a phase walks _services join it after that phase.
    std::vector<ServiceEntry> _pendingServices;
    int _servicePhase = 0;
    RoutineScheduler _routines;
};

} // namespace zk
