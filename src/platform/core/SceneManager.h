#pragma once
// Scenes are built by name from registered builders. A load asked for during
// a frame takes effect at the end of that frame: the old scene is destroyed
// (OnDisable, OnDestroy) and the builder fills the new one. Objects marked
// with DontDestroyOnLoad live in a persistent scene that is never unloaded.

#include "platform/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    // Every registered scene, sorted.
    static std::vector<std::string> Names();
    // Deferred to the end of the frame. Unknown names are logged and refused.
    static bool LoadScene(std::string_view name);
    // Loads at once (start-up, tests). Unknown names are logged and refused.
    static bool LoadSceneNow(std::string_view name);

    static Scene& Active();
    static const std::string& ActiveName() { return Active().Name(); }
    static Scene& Persistent();
    static void DontDestroyOnLoad(GameObject& root);

    // One frame of the active and the persistent scene, then a pending load.
    static void RunFrame();
    // Destroys every scene and forgets the builders.
    static void Shutdown();
};

// Search of the active scene, then the persistent one; active objects only.
template <class T>
T* FindObjectOfType()
{
    if (T* t = SceneManager::Active().FindObjectOfType<T>())
        return t;
    return SceneManager::Persistent().FindObjectOfType<T>();
}

GameObject* FindObject(std::string_view name);
void Destroy(GameObject& object);
void Destroy(GameObject& object, float seconds);
void Destroy(Component& component);

} // namespace zk
