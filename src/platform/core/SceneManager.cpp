/*
 * Keeps the registered builders, the active scene, the persistent scene and at most one pending
 * load in a single shared state. LoadScene only records a name; RunFrame runs the active scene,
 * then the persistent one if it exists, and only then hands that name to LoadSceneNow. A scene is
 * therefore not replaced by LoadScene while its own frame is running. Active and Persistent create
 * their scene on first use, so callers get a reference even before any load.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Log.h"

#include <map>
#include <optional>

namespace zk {
namespace {
struct State {
    std::map<std::string, SceneManager::Builder, std::less<>> Builders;
    std::unique_ptr<Scene> Active;
    std::unique_ptr<Scene> Persistent;
    std::optional<std::string> Pending;
};
// Built on the first call, so Register also works from static initialisers in other source files.
State& S()
{
    static State s;
    return s;
}

void BuildInto(Scene& scene, const SceneManager::Builder& builder)
{
    ConstructionScope scope;
    builder(scene);
}
} // namespace

void SceneManager::Register(std::string name, Builder builder) { S().Builders[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) { return S().Builders.find(name) != S().Builders.end(); }

std::vector<std::string> SceneManager::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, builder] : S().Builders) // a sorted map
        names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(std::string_view name)
{
    if (!Has(name)) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "' is registered");
        return false;
    }
    // A second request in the same frame replaces the first: only the last name is loaded.
    S().Pending = std::string(name);
    return true;
}

bool SceneManager::LoadSceneNow(std::string_view name)
{
    auto it = S().Builders.find(name);
    if (it == S().Builders.end()) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "' is registered");
        return false;
    }
    Builder builder = it->second; // the builder may register scenes
    S().Active.reset();
    // Becomes the active scene before the builder runs, so a builder that calls Active() gets the
    // scene it is filling.
    S().Active = std::make_unique<Scene>(std::string(name));
    BuildInto(*S().Active, builder);
    return true;
}

Scene& SceneManager::Active()
{
    if (!S().Active)
        S().Active = std::make_unique<Scene>("");
    return *S().Active;
}

Scene& SceneManager::Persistent()
{
    if (!S().Persistent)
        S().Persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return *S().Persistent;
}

void SceneManager::DontDestroyOnLoad(GameObject& root)
{
    Scene& from = root.scene();
    Scene& to = Persistent();
    if (&from == &to)
        return;
    if (root.transform().Parent()) {
        Log::Warning("DontDestroyOnLoad only works for top-level objects: '" + root.Name() + "'");
        return;
    }
    to.AdoptTree(from.ReleaseTree(root));
}

void SceneManager::RunFrame()
{
    Active().RunFrame();
    if (S().Persistent)
        S().Persistent->RunFrame();
    if (S().Pending) {
        // Taken out and cleared before the load, so a LoadScene call made by the builder stays
        // pending for the next frame instead of being wiped.
        std::string name = std::move(*S().Pending);
        S().Pending.reset();
        LoadSceneNow(name);
    }
}

void SceneManager::Shutdown()
{
    S().Pending.reset();
    S().Active.reset();
    S().Persistent.reset();
    S().Builders.clear();
}

GameObject* FindObject(std::string_view name)
{
    if (GameObject* o = SceneManager::Active().Find(name))
        return o;
    return SceneManager::Persistent().Find(name);
}

void Destroy(GameObject& object) { object.scene().Destroy(object); }
void Destroy(GameObject& object, float seconds) { object.scene().Destroy(object, seconds); }
void Destroy(Component& component) { component.gameObject().scene().Destroy(component); }

} // namespace zk
