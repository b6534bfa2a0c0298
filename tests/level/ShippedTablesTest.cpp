// The shipped level tables: every level loads, meets the limits in its
// generated city, and the campaign keeps the shape its design promises.
#include "city/CityLayout.h"
#include "common/ContentFolders.h"
#include "level/LevelTable.h"
#include "platform/json/JsonFields.h"
#include "vocab/GameEnumNames.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>

namespace zarvok {
namespace {

using namespace leveldata;

// Puts a newline and two spaces before every entry, so the result can follow a message directly
// and an empty list adds nothing to it.
std::string Joined(const std::vector<std::string>& lines)
{
    return std::accumulate(lines.begin(), lines.end(), std::string(), [](std::string a, const std::string& b) {
        return a + "\n  " + b;
    });
}

class ShippedTables : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the files are read and the layouts checked
    // a single time. All tests then share the same tables and must leave them unchanged, or
    // results would depend on test order.
    static void SetUpTestSuite()
    {
        std::vector<std::string> errors;
        auto k = LoadLevelKindsFile(LevelKindsPath(), errors);
        // The kinds come first because both table loads take them as an argument. On failure this
        // returns from the function before `*k` is dereferenced, and the loader's messages are
        // printed.
        ASSERT_TRUE(k) << Joined(errors);
        _kinds = new LevelKinds(*k);
        _campaign = new LevelTable(LoadLevelTableFile(CampaignTablePath(), LevelTableKind::Campaign, *_kinds));
        _arena = new LevelTable(LoadLevelTableFile(ArenaTablePath(), LevelTableKind::Arena, *_kinds));
        // Has to come before the tests: the first one reads Ok() and Errors from these same table
        // objects once the layouts have been checked.
        CheckLevelLayouts(*_campaign);
        CheckLevelLayouts(*_arena);
    }
    static void TearDownTestSuite()
    {
        // Deleting a null pointer does nothing, so this also works when setup stopped before a
        // table was created.
        delete _kinds;
        delete _campaign;
        delete _arena;
    }
    static inline LevelKinds* _kinds = nullptr;
    static inline LevelTable* _campaign = nullptr;
    static inline LevelTable* _arena = nullptr;
};

TEST_F(ShippedTables, EveryLevelLoadsAndFitsItsCity)
{
    EXPECT_TRUE(_campaign->Ok()) << Joined(_campaign->Errors);
    EXPECT_TRUE(_arena->Ok()) << Joined(_arena->Errors);
    ASSERT_EQ(_campaign->Rows.size(), 60u);
    ASSERT_EQ(_arena->Rows.size(), 2u);
    // Sixty rows together with sixty different names found leave no room for a duplicate or a
    // stray level.
    for (int n = 1; n <= 60; ++n)
        EXPECT_NE(_campaign->Find("Level_" + std::to_string(n)), nullptr) << n;
    EXPECT_NE(_arena->Find("Level_io_1"), nullptr);
    EXPECT_NE(_arena->Find("Level_io_2"), nullptr);
}

TEST_F(ShippedTables, CampaignOpensGentlyAndGetsHarder)
{
    // Stops the test when rows are missing, before the results of FindNumber are dereferenced
    // below.
    ASSERT_EQ(_campaign->Rows.size(), 60u);
    const LevelRow& first = *_campaign->FindNumber(1);
    EXPECT_EQ(first.GameType, GameType::KillCitizen);
    EXPECT_EQ(first.MaxPlayer, 1);
    EXPECT_EQ(first.Bombs.Drops(), 0);
    EXPECT_EQ(first.Planes.MaxPlane, 0);
    // Growth thresholds, crowds and building health never fall back.
    for (int n = 2; n <= 60; ++n) {
        // Each level is compared with the one before it, so the chain covers the whole campaign.
        // Equal neighbours pass, which allows plateaus.
        const LevelRow& a = *_campaign->FindNumber(n - 1);
        const LevelRow& b = *_campaign->FindNumber(n);
        EXPECT_LE(a.GetDinoInfo(0)->EnemyToNextLevel, b.GetDinoInfo(0)->EnemyToNextLevel) << b.Name;
        EXPECT_LE(a.Buildings.HealthPerFloor, b.Buildings.HealthPerFloor) << b.Name;
        // City size is compared as an area: a 4 by 6 city (24 blocks) may follow a 5 by 4 one (20
        // blocks) although one side got shorter.
        EXPECT_LE(a.City.BlocksX * a.City.BlocksZ, b.City.BlocksX * b.City.BlocksZ) << b.Name;
    }
    const LevelRow& last = *_campaign->FindNumber(60);
    // Steps that never fall could still be flat, so the end is also measured against the start:
    // from 10 health per floor in level 1, level 60 would need at least 30.
    EXPECT_GE(last.Buildings.HealthPerFloor, 3 * first.Buildings.HealthPerFloor);
    EXPECT_GE(last.Citizens.MaxEnemy, 3 * first.Citizens.MaxEnemy);
}

TEST_F(ShippedTables, EveryObjectiveKindRecursThroughTheCampaign)
{
    // Each third of the campaign has all six kinds.
    for (int third = 0; third < 3; ++third) {
        // A set drops repeats, so its size is the number of different kinds in the twenty levels.
        // The thirds are 1-20, 21-40 and 41-60.
        std::set<GameType> kinds;
        for (int n = third * 20 + 1; n <= third * 20 + 20; ++n)
            kinds.insert(_campaign->FindNumber(n)->GameType);
        EXPECT_EQ(kinds.size(), 6u) << "levels " << third * 20 + 1 << "-" << third * 20 + 20;
    }
    // Bonus levels come at a steady rhythm.
    std::vector<int> bonus;
    for (auto& r : _campaign->Rows)
        if (r.GameType == GameType::Bonus)
            bonus.push_back(r.Number);
    // Needed before the loop below, which indexes the first two entries to get its yardstick.
    ASSERT_GE(bonus.size(), 6u);
    // The first gap sets the rhythm for the rest. Bonus levels 5, 10, 15 would pass, while 5, 10,
    // 16 would fail with a gap of 6 against 5. The numbers are taken in row order, so the rows
    // have to be in level order.
    for (size_t i = 1; i < bonus.size(); ++i)
        EXPECT_EQ(bonus[i] - bonus[i - 1], bonus[1] - bonus[0]);
}

TEST_F(ShippedTables, EveryLandmarkCanBeHuntedInSeveralLevels)
{
    std::map<BuildingType, int> levels;
    for (auto& r : _campaign->Rows)
        for (auto t : r.Buildings.Landmarks)
            ++levels[t];
    // Indexing the map creates a zero for a landmark that no level lists, so a forgotten one fails
    // as 0 against 3 instead of being passed over.
    for (int t = 1; t <= LandmarkCount; ++t)
        EXPECT_GE(levels[static_cast<BuildingType>(t)], 3) << Name(static_cast<BuildingType>(t));
}

TEST_F(ShippedTables, ObjectivesHaveWhatTheyNeed)
{
    int bombsElsewhere = 0;
    int nights = 0;
    for (auto& r : _campaign->Rows) {
        // The objective's target must be within reach: a level asking for 3 rivals has to bring in
        // at least 3. The same holds for bombs below.
        if (r.GameType == GameType::KillRival) {
            EXPECT_GE(r.RivalCount(), r.MaxValue) << r.Name;
        }
        if (r.GameType == GameType::FleeBomb) {
            EXPECT_GE(r.Bombs.Drops(), r.MaxValue) << r.Name;
        } else if (r.Bombs.Drops() > 0) {
            ++bombsElsewhere;
        }
        if (r.GameType == GameType::Bonus) {
            EXPECT_GT(r.BonusItemCount(), 0) << r.Name;
        }
        // The comparison adds 1 for a night level and 0 for another.
        nights += r.SkyType == SkyType::Night;
    }
    // Bombs fall elsewhere too, but rarely.
    EXPECT_GT(bombsElsewhere, 0);
    // The limits are exclusive: 1 to 9 levels of another kind may have bombs, and 6 to 39 may be
    // at night.
    EXPECT_LT(bombsElsewhere, 10);
    EXPECT_GT(nights, 5);
    EXPECT_LT(nights, 40);
}

TEST_F(ShippedTables, ArenaMapsAreLargerAndTheSecondIsHarder)
{
    int largestCampaign = 0;
    for (auto& r : _campaign->Rows)
        largestCampaign = std::max(largestCampaign, r.City.BlocksX * r.City.BlocksZ);
    // Both pointers are asserted before the loop, since a missing arena row would otherwise be
    // dereferenced there.
    const LevelRow* maps[2] = {_arena->FindNumber(1), _arena->FindNumber(2)};
    ASSERT_TRUE(maps[0] && maps[1]);
    for (const LevelRow* m : maps) {
        EXPECT_GT(m->City.BlocksX * m->City.BlocksZ, largestCampaign) << m->Name;
        // Spawn points are not read from the row. They come out of generation, so the city is
        // built again from the row's own seed and size.
        CityLayout city = GenerateCityLayout(m->City.Seed, m->City.BlocksX, m->City.BlocksZ);
        EXPECT_EQ(city.RivalSpawnPoints.size(), 9u) << m->Name;
    }
    EXPECT_GT(maps[1]->Bombs.Drops(), maps[0]->Bombs.Drops());
    EXPECT_GT(maps[1]->Buildings.HealthPerFloor, maps[0]->Buildings.HealthPerFloor);
    // Bombs and building health must strictly rise from the first map to the second, but the crowd
    // may stay the same size.
    EXPECT_GE(maps[1]->Citizens.MaxEnemy, maps[0]->Citizens.MaxEnemy);
}

// A level start reads its row alone: every shipped row reads so, and the same as in the whole table.
TEST_F(ShippedTables, EveryRowReadsAloneAsInTheWholeTable)
{
    for (auto [kind, path, whole] : {std::tuple(LevelTableKind::Campaign, CampaignTablePath(), _campaign),
                                     std::tuple(LevelTableKind::Arena, ArenaTablePath(), _arena)}) {
        std::vector<std::string> errors;
        const std::optional<std::string> text = zk::json::ReadTextFile(path, errors);
        ASSERT_TRUE(text) << Joined(errors);
        for (const LevelRow& row : whole->Rows) {
            // The full text is passed each time and the row is chosen by number, with the already
            // loaded kinds shared by both ways of reading.
            LevelTable one = ParseLevelTableRow(*text, kind, *_kinds, row.Number);
            // Rows[0] is valid only after this check. The parser's own errors are added to the
            // message.
            ASSERT_EQ(one.Rows.size(), 1u) << row.Name << ": not read alone" << Joined(one.Errors);
            const LevelRow& r = one.Rows[0];
            EXPECT_EQ(r.Name, row.Name);
            EXPECT_EQ(r.GameType, row.GameType) << row.Name;
            EXPECT_EQ(r.MaxValue, row.MaxValue) << row.Name;
            EXPECT_EQ(r.City.Seed, row.City.Seed) << row.Name;
            EXPECT_EQ(r.Citizens.MaxEnemy, row.Citizens.MaxEnemy) << row.Name;
            EXPECT_EQ(r.Citizens.Kinds, row.Citizens.Kinds) << row.Name;
            // The growth list is compared by length only, unlike the citizen kinds above, which
            // are compared entry by entry.
            EXPECT_EQ(r.DinoConfigList.size(), row.DinoConfigList.size()) << row.Name;
            EXPECT_EQ(r.Bombs.TimeSpawn, row.Bombs.TimeSpawn) << row.Name;
        }
    }
}

} // namespace
} // namespace zarvok
