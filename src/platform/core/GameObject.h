/*
 * Keeps the components of one scene object and answers typed lookups over them and over the tree.
 * Each lookup tests components with dynamic_cast, so asking for a base class or an interface also
 * finds the types derived from it. Searches downward follow the transform's children and searches
 * upward its parents, both built on the lookups for a single object. A component marked for
 * destruction is passed over even while it is still in the list.
 */
#pragma once
// A scene object: name, tag, layer, active flag, a transform and components.
// Objects are created and owned by a Scene; other objects refer to them with
// Ref<GameObject>.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return *_scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // True once Destroy has been asked for; the object goes at the end of the frame.
    bool IsDestroying() const { return _destroying; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        // Outside a ConstructionScope this runs Awake, and OnEnable if the object is active,
        // before the caller gets the reference. Values those hooks need must come through the
        // constructor arguments or be set while a scope is open.
        Attach(std::move(c));
        return ref;
    }

    template <class T>
    T* GetComponent() const
    {
        // With several matches, the one attached first wins.
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying())
                return t;
        return nullptr;
    }

    template <class T>
    void GetComponents(std::vector<T*>& out) const
    {
        // Appends without clearing the vector, which lets GetComponentsInChildren gather a whole
        // subtree in one.
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying())
                out.push_back(t);
    }

    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        // The test looks up to the root, so an inactive ancestor above the starting object also
        // ends the search.
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* c : _transform.Children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        GetComponents<T>(out);
        for (Transform* c : _transform.Children())
            c->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    template <class T>
    T* GetComponentInParent() const
    {
        // Begins with this object, so the nearest match wins; active flags play no part.
        for (const Transform* t = &_transform; t; t = t->Parent())
            if (T* c = t->gameObject().GetComponent<T>())
                return c;
        return nullptr;
    }

    // Unlike the lookups, this can include components that are being destroyed.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Engine internals.
    void RefreshActivation();
    size_t RootIndex() const;
    void SetRootIndex(size_t index);

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroying = false;
    // Declared before the components, so it is destroyed after them.
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace zk
