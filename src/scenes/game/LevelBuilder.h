#pragma once
// Turns a row of the level tables and its generated city into the level's
// object tree: the level description (objective, sky, start points, the
// participants' settings), the citizen spawner with its spawn points and
// person kinds, the buildings, landmarks and parked vehicles, the support and
// meat items with their points, the planes and their paths, the atom bombs,
// the ground. Registered as the templates "Level_<n>" and
// "Level_io_<n>" so that the game manager loads them by name.

#include "level/LevelKinds.h"
#include "level/LevelTable.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "vocab/GameEnum.h"

#include <string>
#include <vector>

namespace zarvok {

struct CityLayout;

// The templates a level places, by kind.
struct LevelTemplateKinds {
    const LevelKinds* Kinds = nullptr;
    // Returns the pooled person template of a citizen kind; nullptr when unknown.
    const zk::Template* (*CitizenTemplate)(std::string_view kind) = nullptr;
    // The pooled plane of a plane kind; nullptr when unknown.
    const zk::Template* (*PlaneTemplate)(std::string_view kind) = nullptr;
    const zk::Template* (*SupportItemTemplate)(GameEnum::ItemSupportType type) = nullptr;
    const zk::Template* (*BonusItemTemplate)() = nullptr;
};

// Builds the level under `root` (the level template's root object).
void BuildLevel(zk::GameObject& root, const LevelRow& row, const CityLayout& city, const LevelTemplateKinds& kinds);

// Registers one template per level name and gives the level registry a
// loader for each table; a table is read, and its problems logged, when one
// of its levels is first asked for (a missing or broken row builds an empty
// level, which the game manager refuses). Returns the problems found now.
std::vector<std::string> RegisterLevelTemplates(const LevelTemplateKinds& kinds);

} // namespace zarvok
