/*
 * Looks for the game's content in a fixed order and reports the first gap: data files, then sound
 * clips, then navmeshes. The two built sets are checked through the list file in their folder, and
 * the message ends with advice that depends on whether the game is installed or runs from a build.
 */
#include "common/ContentCheck.h"

#include "common/ContentFolders.h"
#include "common/TextTables.h"

#include <filesystem>
#include <fstream>

namespace zarvok {
namespace {

namespace fs = std::filesystem;

bool IsFile(const fs::path& p)
{
    // With an error code the test does not throw on a file system error; such a path simply counts
    // as missing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// How a missing build product is made where this game runs from.
std::string MadeBy(const char* step)
{
    if (!zk::Resources::InstalledContentDirectory().empty())
        return "the installation is incomplete; install the game again (cmake --install)";
#ifdef ZARVOK_BUILD_DIR
    return std::string("build it with: cmake --build ") + ZARVOK_BUILD_DIR + " --target " + step;
#else
    return std::string("build it with the build step ") + step;
#endif
}

// A tool writes its list last, once every file is written; each listed file must still be there.
std::string CheckListed(const std::string& folder, const char* list, const char* what, const char* step)
{
    const fs::path listPath = fs::path(folder) / list;
    std::ifstream in(listPath);
    // Since the list is written last, its absence also reveals a build step that stopped halfway.
    if (!in)
        return std::string("content incomplete: no ") + what + " in " + folder + "; " + MadeBy(step);
    std::string name;
    // Blank lines are skipped, and a list without names passes.
    while (std::getline(in, name))
        if (!name.empty() && !IsFile(fs::path(folder) / name))
            return std::string("content incomplete: ") + what + " file " + name + " is missing from " + folder + "; " +
                   MadeBy(step);
    return {};
}

} // namespace

std::string MissingContent()
{
    // Of the flags, only the default picture is required.
    const std::string flag = zk::Resources::ContentDirectory() + "/flags/default.png";
    for (const std::string& file : {CampaignTablePath(), ArenaTablePath(), LevelKindsPath(), NamesPath(), flag,
                                    TextTablePath(zk::Language::Chinese), TextTablePath(zk::Language::English)})
        if (!IsFile(file))
            return "content incomplete: " + file + " is missing (set ZARVOK_CONTENT to the game's content folder)";
    if (std::string line = CheckListed(SoundFolder(), "clips.txt", "sound clips", "zarvok_sounds"); !line.empty())
        return line;
    return CheckListed(NavMeshFolder(), "navmeshes.txt", "level navmeshes", "zarvok_navmeshes");
}

} // namespace zarvok
