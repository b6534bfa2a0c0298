/*
 * Keeps process-wide tables of templates, texts and sprite folders, each keyed by path.
 * Registering only stores a builder, a string or a location; builders run, files are read and
 * folders are listed when a caller asks. Lookups that find nothing log an error and return an
 * empty result, except FindTemplate and HasText, which stay silent. The content folder functions
 * stand apart from the tables and only work out where files lie.
 */
#include "platform/resources/Resources.h"

#include "platform/core/Log.h"
#include "platform/resources/FileRead.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

namespace zk {
namespace {
// Text without a value means the file has not been read yet; an empty string counts as loaded.
struct TextEntry {
    std::optional<std::string> Text;
    std::string File;
};
// std::less<> lets a string_view be looked up without first building a std::string.
struct Registry {
    std::map<std::string, std::unique_ptr<Template>, std::less<>> Templates;
    std::map<std::string, TextEntry, std::less<>> Texts;
    std::map<std::string, std::string, std::less<>> SpriteFolders;
};
// Built on the first call, so code that registers during static initialisation finds it ready.
Registry& R()
{
    static Registry r;
    return r;
}
} // namespace

// The loop also runs with start equal to the size, where substr gives an empty segment. For
// "a//b/" the segments are "a", "", "b" and "", and the last non-empty one, "b", is kept. An empty
// path or "/" gives "".
std::string LastPathSegment(std::string_view path)
{
    std::string_view last;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view seg = path.substr(start, slash == std::string_view::npos ? path.size() - start : slash - start);
        if (!seg.empty())
            last = seg;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return std::string(last);
}

// The name is taken from _path because the parameter has been moved from by then; this relies on
// _path being declared before _name.
Template::Template(std::string path, Builder builder)
    : _path(std::move(path)), _name(LastPathSegment(_path)), _builder(std::move(builder))
{
}

GameObject& Template::Instantiate(Scene& scene, Transform* parent, bool active) const
{
    // Must come before CreateObject, so that the root and whatever the builder adds are made
    // inside the scope.
    ConstructionScope scope;
    GameObject& root = scene.CreateObject(_name, parent);
    root.SetActive(active);
    if (_builder)
        _builder(root);
    return root;
}

const Template& Resources::RegisterTemplate(std::string path, Template::Builder builder)
{
    // The path is copied here because it is moved into the map key below.
    auto t = std::make_unique<Template>(path, std::move(builder));
    const Template& ref = *t;
    R().Templates[std::move(path)] = std::move(t);
    return ref;
}

const Template* Resources::FindTemplate(std::string_view pathOrName)
{
    auto& all = R().Templates;
    if (auto it = all.find(pathOrName); it != all.end())
        return it->second.get();
    // Walks the map in path order, so of two templates sharing a name the lower path wins:
    // "A/Boss" before "B/Boss".
    for (auto& [path, t] : all)
        if (t->Name() == pathOrName)
            return t.get();
    return nullptr;
}

GameObject* Resources::Instantiate(std::string_view path, Scene& scene, Transform* parent, bool active)
{
    const Template* t = FindTemplate(path);
    if (!t) {
        Log::Error("Resources: no template under '" + std::string(path) + "'");
        return nullptr;
    }
    return &t->Instantiate(scene, parent, active);
}

void Resources::RegisterText(std::string path, std::string text) { R().Texts[std::move(path)] = {std::move(text), {}}; }

void Resources::RegisterTextFile(std::string path, std::string filePath)
{
    // Registering again drops text already read, so the next LoadText goes back to the file.
    R().Texts[std::move(path)] = {std::nullopt, std::move(filePath)};
}

bool Resources::HasText(std::string_view path)
{
    return R().Texts.find(path) != R().Texts.end();
}

// The first successful read is kept and later calls return copies of it, even if the file has
// changed since. A failed read stores nothing, so the next call tries again.
std::optional<std::string> Resources::LoadText(std::string_view path)
{
    auto& texts = R().Texts;
    auto it = texts.find(path);
    if (it == texts.end()) {
        Log::Error("Resources: no text resource under '" + std::string(path) + "'");
        return std::nullopt;
    }
    if (!it->second.Text) {
        std::string text;
        if (ReadWholeFile(it->second.File, text) != FileReadStatus::Ok) {
            Log::Error("Resources: cannot read text resource '" + std::string(path) + "' from " + it->second.File);
            return std::nullopt;
        }
        it->second.Text = std::move(text);
    }
    return it->second.Text;
}

void Resources::RegisterSpriteFolder(std::string path, std::string directory)
{
    R().SpriteFolders[std::move(path)] = std::move(directory);
}

// Reads the directory on each call. The match on ".png" is case-sensitive, and names sort as plain
// strings, so "10" comes before "2".
std::vector<SpriteFile> Resources::LoadSpriteFolder(std::string_view path)
{
    std::vector<SpriteFile> out;
    auto it = R().SpriteFolders.find(path);
    if (it == R().SpriteFolders.end()) {
        Log::Error("Resources: no sprite folder under '" + std::string(path) + "'");
        return out;
    }
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(it->second, ec)) {
        if (!entry.is_regular_file())
            continue;
        auto p = entry.path();
        if (p.extension() != ".png")
            continue;
        out.push_back({p.stem().string(), p.string()});
    }
    if (ec)
        Log::Error("Resources: cannot list sprite folder " + it->second + ": " + ec.message());
    // Directory order is not stable across file systems.
    std::sort(out.begin(), out.end(), [](const SpriteFile& a, const SpriteFile& b) { return a.Name < b.Name; });
    return out;
}

std::string Resources::InstalledContentDirectory()
{
    // The executable does not move while it runs: look once.
    static const std::string installed = [] {
        char* base = SDL_GetBasePath(); // the executable's folder, with a trailing slash
        if (!base)
            return std::string();
        // From "/opt/game/bin/" this makes "/opt/game/bin/../share/zarvok", which weakly_canonical
        // below turns into "/opt/game/share/zarvok".
        std::filesystem::path dir = std::filesystem::path(base) / ".." / InstalledContentFolder;
        SDL_free(base);
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec))
            return std::string();
        return std::filesystem::weakly_canonical(dir, ec).string();
    }();
    return installed;
}

std::string Resources::ContentDirectory()
{
    // A variable set to an empty string counts as unset. The value is returned without a check
    // that the folder exists.
    if (const char* env = std::getenv("ZARVOK_CONTENT"); env && *env)
        return env;
    if (std::string installed = InstalledContentDirectory(); !installed.empty())
        return installed;
    return ZARVOK_CONTENT_DIR;
}

// Destroys the templates, so pointers and references from FindTemplate and RegisterTemplate end
// here.
void Resources::Clear()
{
    R().Templates.clear();
    R().Texts.clear();
    R().SpriteFolders.clear();
}

} // namespace zk
