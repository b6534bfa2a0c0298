#pragma once
// The app's resources, reached by path: templates (named builders of object
// trees, the engine's prefabs), text resources and sprite folders.
//
// A template is registered once under a path such as "Levels/Level_3" or
// "Pool_LevelUp" and can then be found by its path or by its last segment.
// Instantiating runs its builder inside a ConstructionScope, so every tuning
// value is set before any Awake.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class Template {
public:
    using Builder = std::function<void(GameObject& root)>;
    Template(std::string path, Builder builder);

    const std::string& Path() const { return _path; }
    // The last non-empty segment of the path.
    const std::string& Name() const { return _name; }
    // Builds a new instance named after the template. The root is made
    // active or inactive before the builder runs.
    GameObject& Instantiate(Scene& scene, Transform* parent = nullptr, bool active = true) const;

private:
    std::string _path;
    std::string _name;
    Builder _builder;
};

struct SpriteFile {
    std::string Name; // file name without extension
    std::string Path; // file on disk
};

class Resources {
public:
    // Replaces any template registered under the same path. The pointer
    // stays valid until Clear.
    static const Template& RegisterTemplate(std::string path, Template::Builder builder);
    // By full path first, then by last segment.
    static const Template* FindTemplate(std::string_view pathOrName);
    // Logs a clear message when nothing is registered under `path`.
    static GameObject* Instantiate(std::string_view path, Scene& scene, Transform* parent = nullptr,
                                   bool active = true);

    static void RegisterText(std::string path, std::string text);
    // Registers a text resource read from a file when first asked for.
    static void RegisterTextFile(std::string path, std::string filePath);
    static std::optional<std::string> LoadText(std::string_view path);
    // Whether a text resource is registered under `path` (read or not yet).
    static bool HasText(std::string_view path);

    // A folder of PNG images; the files are listed when first asked for.
    static void RegisterSpriteFolder(std::string path, std::string directory);
    static std::vector<SpriteFile> LoadSpriteFolder(std::string_view path);

    // The content folder: the ZARVOK_CONTENT environment variable when set;
    // else the installed one, share/zarvok beside the executable's bin/ (an
    // installed game finds its content wherever it was installed); else the
    // source tree's content/ (a game run from its build tree).
    static std::string ContentDirectory();
    // The installed content folder next to the running executable, or empty.
    static std::string InstalledContentDirectory();
    // Where content is installed below the install prefix.
    static constexpr const char* InstalledContentFolder = "share/zarvok";

    static void Clear();
};

// The last non-empty "/" separated segment of a path ("a//b/" gives "b").
std::string LastPathSegment(std::string_view path);

} // namespace zk
