#pragma once
// Arbitrary text as a level table and as the kinds table: parsed without
// harm, and the rows kept are one per level, each within the rules.

#include "level/LevelKinds.h"
#include "level/LevelTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace zkfuzz {

inline std::string CheckLevelTable(std::string_view text)
{
    using namespace zarvok;
    std::vector<std::string> kindErrors;
    std::optional<LevelKinds> parsedKinds = ParseLevelKinds(text, kindErrors);
    if (!parsedKinds && kindErrors.empty())
        return "refused kinds without a reason";
    static const std::optional<LevelKinds> gameKinds = [] {
        std::vector<std::string> ignored;
        return LoadLevelKindsFile(std::string(ZARVOK_CONTENT_DIR) + "/levels/kinds.json", ignored);
    }();
    const LevelKinds kinds = gameKinds ? *gameKinds : LevelKinds{};
    for (LevelTableKind kind : {LevelTableKind::Campaign, LevelTableKind::Arena}) {
        const LevelTable table = ParseLevelTable(text, kind, kinds);
        const int count = kind == LevelTableKind::Arena ? LevelRules::ArenaMaps : LevelRules::MaxLevel;
        for (const LevelRow& row : table.Rows) {
            if (row.Number < 1 || row.Number > count)
                return "a row of no such level was kept: " + row.Name;
            // A second row of one level is refused; the first is the one found.
            if (table.Find(row.Name) != &row)
                return "two rows of one level were kept: " + row.Name;
            if (row.MaxPlayer < 1 || row.MaxPlayer > LevelRules::MaxPlayer)
                return "a row with an impossible number of players was kept: " + row.Name;
            for (int user = 0; user < row.MaxPlayer; ++user)
                (void)row.GetDinoInfo(user);
            (void)row.BonusItemCount();
        }
    }
    return {};
}

} // namespace zkfuzz
