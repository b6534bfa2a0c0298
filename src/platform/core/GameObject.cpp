/*
 * Joins components to their object and passes activity down the tree. An object is active only if
 * it and all its ancestors are, so one switch makes the whole subtree work out its state again.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"

namespace zk {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const
{
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (!t->gameObject()._activeSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    // Under an inactive ancestor the walk still runs, but each Refresh finds nothing changed.
    _activeSelf = active;
    RefreshActivation();
}

void GameObject::RefreshActivation()
{
    // Hooks may change the tree: walk by index and re-read the list each time.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->Refresh();
    for (size_t i = 0; i < _transform.ChildCount(); ++i)
        _transform.GetChild(i)->gameObject().RefreshActivation();
}

void GameObject::Attach(std::unique_ptr<Component> c)
{
    Component& ref = *c;
    // Must come before RunAwake, because Refresh reaches the object through this pointer.
    ref._gameObject = this;
    _components.push_back(std::move(c));
    _scene->Register(ref);
    if (ConstructionScope::Open())
        ConstructionScope::Defer(ref);
    else
        ref.RunAwake();
}

size_t GameObject::RootIndex() const { return _scene->RootIndexOf(*this); }
void GameObject::SetRootIndex(size_t index) { _scene->SetRootIndex(*this, index); }

} // namespace zk
