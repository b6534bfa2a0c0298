/*
 * Walks the transform tree, upwards to spell out an object's path and downwards to find an object
 * by name.
 */
#include "run/UiPaths.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace zarvok::ui_paths {

std::string PathOf(const zk::GameObject& go)
{
    std::string path = go.Name();
    // Each parent is put in front, so "Button" becomes "Panel/Button" and then
    // "Root/Panel/Button".
    for (const zk::Transform* t = go.transform().Parent(); t; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

zk::GameObject* FindNamed(zk::Transform& from, std::string_view name)
{
    if (from.gameObject().Name() == name)
        return &from.gameObject();
    // Inactive children are searched too, and the first match wins over later duplicates; callers
    // wrap the result in Active when it must be visible.
    for (zk::Transform* child : from.Children())
        if (zk::GameObject* found = FindNamed(*child, name))
            return found;
    return nullptr;
}

zk::GameObject* FindInScene(std::string_view name)
{
    for (zk::GameObject* root : zk::SceneManager::Active().Roots())
        if (zk::GameObject* found = FindNamed(root->transform(), name))
            return found;
    return nullptr;
}

zk::GameObject* Active(zk::GameObject* go) { return go && go->ActiveInHierarchy() ? go : nullptr; }

} // namespace zarvok::ui_paths
