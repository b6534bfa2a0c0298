#pragma once
// Where the game's content lives on disk: the level tables, the names list,
// the generated sound clips and the flag images.

#include "platform/resources/Resources.h"

#include <string>
#include <vector>

namespace zarvok {

std::string CampaignTablePath(); // content/levels/campaign.json
std::string ArenaTablePath();    // content/levels/arena.json
std::string LevelKindsPath();    // content/levels/kinds.json
std::string NamesPath();         // content/names.txt, the "names" text resource

// The clips made by the sound synthesiser at build time: the installed
// content's sounds/, else the build tree's content/sounds/; ZARVOK_SOUNDS in
// the environment overrides it.
std::string SoundFolder();

// The navmesh files baked at build time, one "<Level_N>.navmesh" per level:
// the installed content's navmesh/, else the build tree's content/navmesh/;
// ZARVOK_NAVMESHES in the environment overrides it.
std::string NavMeshFolder();
std::string NavMeshPath(std::string_view levelName);

// The folders that make up the "Flags" sprite folder: ours (the "default"
// flag) and the system's country flags.
std::vector<std::string> FlagFolders();

// Every flag image of FlagFolders(), sorted by name: the ones named by a
// two-letter lower-case country code, and "default". A missing folder is
// logged and skipped.
std::vector<zk::SpriteFile> LoadFlagSprites();

// True for "de", "cn"...: two lower-case letters.
bool IsCountryCodeName(std::string_view name);

} // namespace zarvok
