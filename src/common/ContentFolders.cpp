/*
 * Works out where each kind of content lives and collects the flag pictures. Data files sit under
 * the content directory. Sounds and navmeshes each try an environment variable, then the installed
 * content, then a folder set at build time, and last the content directory.
 */
#include "common/ContentFolders.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace zarvok {
namespace {
std::string InContent(const char* relative) { return zk::Resources::ContentDirectory() + "/" + relative; }

constexpr const char* SystemFlagFolder = "/usr/share/flags/countries/16x11";
} // namespace

std::string CampaignTablePath() { return InContent("levels/campaign.json"); }
std::string ArenaTablePath() { return InContent("levels/arena.json"); }
std::string LevelKindsPath() { return InContent("levels/kinds.json"); }
std::string NamesPath() { return InContent("names.txt"); }

std::string SoundFolder()
{
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("ZARVOK_SOUNDS"); env && *env)
        return env;
    // An installed game uses its own copy even when a build folder was compiled in.
    if (!zk::Resources::InstalledContentDirectory().empty())
        return InContent("sounds");
#ifdef ZARVOK_SOUND_DIR
    return ZARVOK_SOUND_DIR;
#else
    return InContent("sounds");
#endif
}

std::string NavMeshFolder()
{
    if (const char* env = std::getenv("ZARVOK_NAVMESHES"); env && *env)
        return env;
    if (!zk::Resources::InstalledContentDirectory().empty())
        return InContent("navmesh");
#ifdef ZARVOK_NAVMESH_DIR
    return ZARVOK_NAVMESH_DIR;
#else
    return InContent("navmesh");
#endif
}

std::string NavMeshPath(std::string_view levelName)
{
    // Only joins the name; whether the file exists is left to the caller.
    return NavMeshFolder() + "/" + std::string(levelName) + ".navmesh";
}

std::vector<std::string> FlagFolders() { return {InContent("flags"), SystemFlagFolder}; }

bool IsCountryCodeName(std::string_view name)
{
    // Lowercase ASCII only: "de" passes, while "DE" and "gb-eng" do not.
    return name.size() == 2 && name[0] >= 'a' && name[0] <= 'z' && name[1] >= 'a' && name[1] <= 'z';
}

std::vector<zk::SpriteFile> LoadFlagSprites()
{
    std::vector<zk::SpriteFile> out;
    for (auto& folder : FlagFolders()) {
        std::error_code ec;
        std::filesystem::directory_iterator it(folder, ec);
        // A folder that cannot be listed costs a warning, and the other folder is still read.
        if (ec) {
            zk::Log::Warning("Flags: cannot list " + folder + ": " + ec.message());
            continue;
        }
        for (auto& entry : it) {
            auto p = entry.path();
            if (!entry.is_regular_file(ec) || p.extension() != ".png")
                continue;
            std::string name = p.stem().string();
            // Region flags and the package's placeholder are not countries.
            if (!IsCountryCodeName(name) && name != "default")
                continue;
            // The game's own folder is read first, so its flag wins over a system flag of the same
            // name.
            bool dup = std::any_of(out.begin(), out.end(), [&](auto& s) { return s.Name == name; });
            if (!dup)
                out.push_back({name, p.string()});
        }
    }
    // Directory listings come in no fixed order; sorting by name makes the result the same on
    // every run.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.Name < b.Name; });
    return out;
}

} // namespace zarvok
