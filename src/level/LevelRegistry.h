#pragma once
// The level tables the game has registered, and the level about to be
// played. The scene content registers one template per level name and adds
// its tables here; everything that asks for a level's row or name asks here.
// A table given as a loader is read when first needed, and then only as far
// as asked: the row of one level for Find, the whole table for Names.

#include "level/LevelTable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvok {

struct LevelRegistry {
    LevelRegistry() = delete;

    static void Clear();
    static void Add(std::shared_ptr<const LevelTable> table);
    // A table of `kind`, read by `load` when first needed: load(n) returns a
    // table holding at least row n when it is valid; load(0) the whole table.
    using Loader = std::function<LevelTable(int number)>;
    static void AddLoader(LevelTableKind kind, Loader load);

    // The registered row of "Level_<n>" or "Level_io_<n>"; nullptr when none.
    static const LevelRow* Find(std::string_view name);
    // Every registered level, campaign first (reads every table).
    static std::vector<std::string> Names();
};

// The template name of the level the game mode asks for: the campaign's
// current level, or the arena roster's map. Empty in the arena without a
// roster, and in no mode.
std::optional<std::string> CurrentLevelName();
// The registered row of that level; nullptr when there is none.
const LevelRow* CurrentLevelRow();

} // namespace zarvok
