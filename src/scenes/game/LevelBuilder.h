#pragma once
// Turns a row of the level tables and its generated city into the level's
// object tree: the level description (objective, sky, start points, the
// participants' settings), the citizen spawner with its spawn points and
// person kinds, the buildings, landmarks and parked vehicles, the item points
// and plane paths, the ground. Registered as the templates "Level_<n>" and
// "Level_io_<n>" so that the game manager loads them by name.

#include "level/LevelKinds.h"
#include "level/LevelTable.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"

#include <string>
#include <vector>

namespace zarvok {

struct CityLayout;

// The person templates of the game, by citizen kind name.
struct LevelTemplateKinds {
    const LevelKinds* Kinds = nullptr;
    // Returns the pooled person template of a citizen kind; nullptr when unknown.
    const zk::Template* (*CitizenTemplate)(std::string_view kind) = nullptr;
};

// Builds the level under `root` (the level template's root object).
void BuildLevel(zk::GameObject& root, const LevelRow& row, const CityLayout& city, const LevelTemplateKinds& kinds);

// Loads the level tables and registers one template per row; returns the
// problems found (a broken row is not registered). The tables go to the
// level registry.
std::vector<std::string> RegisterLevelTemplates(const LevelTemplateKinds& kinds);

} // namespace zarvok
