/*
 * Builds small level tables as JSON, has them parsed, and compares the rows that come back and the
 * error lines reported. The table tests start from a valid row and change it, so that a failure
 * points at the changed field. Kinds are parsed first, because rows name their citizens, vehicles
 * and planes by kind; the table parser then collects errors beside the good rows instead of
 * throwing. Further tests hold a parsed row against a generated city, and the reading of a single
 * row against the reading of the whole table. The tests share no state: each makes its own kinds
 * and rows.
 */
#include "city/CityLayout.h"
#include "level/LevelTable.h"
#include "vocab/GameEnumNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace zarvok {
namespace {

using nlohmann::json;
using namespace leveldata;

// The smallest set of kinds that ValidRow needs: its Walker, Car and Jet must stay defined here.
// The count of 4 rival templates sets the range of DinoSkinId to -1 through 3, which the
// SkinOutsideTemplates case relies on. The text opens with a comment, so whatever parses it has to
// accept comments.
const char* KindsText = R"(// test kinds
{
  "RivalTemplateCount": 4,
  "Citizens": { "Walker": { "Id": 0, "AnimatorType": "Baked", "Count": 1, "Speed": 1.5,
                            "RadiusMovement": 10, "DistanceForFlee": 5, "MultiplierFlee": 2 } },
  "Vehicles": { "Car": { "MaxHealth": 100, "Length": 4, "Width": 2, "Height": 1.5 } },
  "Planes": { "Jet": { "Count": 8, "TimeEndPath": 20 } }
})";

LevelKinds TestKinds()
{
    std::vector<std::string> errors;
    auto kinds = ParseLevelKinds(KindsText, errors);
    // The streamed message is evaluated only when the expectation fails, so an empty error list is
    // not asked for its front.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return *kinds;
}

// The row that the tests start from, so it has to pass every check by itself. Its fields depend on
// each other: MaxPlayer 3 means participants 0 to 2, which calls for exactly those three configs
// and leaves two rivals, the highest target KillRival accepts. Changing a count here moves the
// limits quoted in the expected errors further down.
json ValidRow(int level)
{
    json r = json::parse(R"({
      "Level": 1, "GameType": "KillRival", "MaxValue": 2, "SkyType": "Night",
      "City": {"Seed": 5, "Size": [4, 4]},
      "MaxPlayer": 3,
      "DinoConfigList": [{"UserId": 0, "DinoSkinId": -1, "EnemyToNextLevel": 5},
                         {"UserId": 1, "DinoSkinId": 3, "EnemyToNextLevel": 9},
                         {"UserId": 2, "DinoSkinId": -1, "EnemyToNextLevel": 10}],
      "Citizens": {"MaxEnemy": 50, "Kinds": ["Walker"]},
      "Vehicles": {"Count": 3, "Kinds": ["Car"]},
      "Buildings": {"HealthPerFloor": 50, "Landmarks": ["Pisa", "Stadium"], "LandmarkHealth": 900},
      "SupportItems": {"Items": [{"Type": "Speed", "Value": 30, "Time": 8}, {"Type": "NextLevel", "Value": 2},
                                 {"Type": "Immortal", "Time": 5}], "Times": [10, 20]},
      "BonusItems": [{"MeatAmount": 4, "Count": 3}],
      "Planes": {"MaxPlane": 1, "Kinds": ["Jet"]},
      "Bombs": {"MaxSpawn": 2.5, "TimeSpawn": 12}
    })");
    // Overwrites the number in the text, so rows that differ only in level can stand side by side;
    // the parsed row is then found as "Level_" plus this number.
    r["Level"] = level;
    return r;
}

// The inner braces hold a text followed by a value, which nlohmann reads as a key and its value,
// so the result is an object with one list and not a nested array.
json Table(std::vector<json> rows) { return json{{"Levels", rows}}; }

// Writes the JSON out as text and parses that, so the tests take the same route as a table read as
// text. Malformed text cannot be expressed as a json value, so tests of it call ParseLevelTable
// themselves.
LevelTable Parse(const json& table, LevelTableKind kind = LevelTableKind::Campaign)
{
    return ParseLevelTable(table.dump(), kind, TestKinds());
}

TEST(LevelTable, ReadsEveryFieldOfARow)
{
    LevelTable t = Parse(Table({ValidRow(1)}));
    // Checked before the lookup because a row with errors is left out of the table; the first
    // error then explains the failure better than a null row would. Only this level's errors
    // count, since a table of one row also reports the other campaign levels as missing.
    ASSERT_TRUE(t.ErrorsFor("Level_1").empty()) << t.ErrorsFor("Level_1").front();
    const LevelRow* r = t.Find("Level_1");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Number, 1);
    EXPECT_EQ(r->GameType, GameType::KillRival);
    EXPECT_EQ(r->MaxValue, 2);
    EXPECT_EQ(r->SkyType, SkyType::Night);
    EXPECT_EQ(r->City.Seed, 5u);
    EXPECT_EQ(r->City.BlocksX, 4);
    // MaxPlayer 3 includes the player, which leaves two rivals.
    EXPECT_EQ(r->RivalCount(), 2);
    ASSERT_NE(r->GetDinoInfo(1), nullptr);
    EXPECT_EQ(r->GetDinoInfo(1)->DinoSkinId, 3);
    EXPECT_EQ(r->GetDinoInfo(2)->EnemyToNextLevel, 10);
    // Participants run from 0 to 2, so 3 is the first id without a config, and the lookup answers
    // with null.
    EXPECT_EQ(r->GetDinoInfo(3), nullptr);
    EXPECT_EQ(r->Citizens.PercentSpawnNear, 70); // the default
    EXPECT_EQ(r->Buildings.Landmarks, (std::vector<BuildingType>{BuildingType::Pisa, BuildingType::Stadium}));
    ASSERT_EQ(r->SupportItems.Items.size(), 3u);
    EXPECT_EQ(r->SupportItems.Items[1].Type, ItemSupportType::NextLevel);
    EXPECT_FLOAT_EQ(r->SupportItems.Items[1].Value, 2.0f);
    EXPECT_FLOAT_EQ(r->SupportItems.Times[1], 20.0f);
    // The row has one group with Count 3, so three items; its MeatAmount of 4 does not enter into
    // the count.
    EXPECT_EQ(r->BonusItemCount(), 3);
    // ValidRow sets no HealthScale, so this is the default, like PercentSpawnNear above.
    EXPECT_FLOAT_EQ(r->Vehicles.HealthScale, 1.0f);
    EXPECT_EQ(r->Bombs.Drops(), 3); // 2.5 drops at 2.5, 1.5 and 0.5 remaining
}

// One way to spoil a valid row. The expected text is searched for inside the error line, so it may
// stop early where the rest of the message does not matter.
struct BrokenCase {
    const char* Name;
    // Edits the row in place. Where one change would upset a second rule, the edit also has to
    // adjust the other field, so that the case tests the rule it is named after.
    std::function<void(json&)> Break;
    const char* Expected; // a fragment of the error line after "Level_1: "
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.Name; }

class BrokenRow : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenRow, FailsWithTheLevelAndTheField)
{
    json row = ValidRow(1);
    GetParam().Break(row);
    // A sound Level_2 goes in beside the broken row to show that an error stays with its own
    // level.
    LevelTable t = Parse(Table({row, ValidRow(2)}));
    auto errors = t.ErrorsFor("Level_1");
    ASSERT_FALSE(errors.empty()) << "no error for " << GetParam().Name;
    // One edit may set off several rules, so it is enough that one of the errors matches; the
    // failure message shows just the first of them.
    bool found = false;
    for (auto& e : errors)
        found = found || e.find(std::string("Level_1: ") + GetParam().Expected) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << GetParam().Expected << "\" in: " << errors.front();
    // The broken level cannot be set up; the good one beside it can.
    EXPECT_EQ(t.Find("Level_1"), nullptr);
    EXPECT_NE(t.Find("Level_2"), nullptr);
}

// ConfigForAbsentParticipant shows how the fields hang together: MaxPlayer 2 leaves one rival, so
// MaxValue drops to 1 to stay in range, and the third config is what remains wrong.
// FleeBombTargetAboveDrops asks for 4 where a MaxSpawn of 2.5 gives 3 drops.
// MoreRivalsToEatThanRivals asks for 3 of the 2 rivals. The lambda at the end turns each Name into
// a test name, so names must be unique within the list and made of characters gtest accepts,
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenRow,
    ::testing::Values(
        BrokenCase{"UnknownGameType", [](json& r) { r["GameType"] = "KillCitzen"; }, "GameType: unknown name \"KillCitzen\""},
        BrokenCase{"GameTypeNotText", [](json& r) { r["GameType"] = 3; }, "GameType: must be a name"},
        BrokenCase{"MissingTarget", [](json& r) { r.erase("MaxValue"); }, "MaxValue: missing"},
        BrokenCase{"UnknownSky", [](json& r) { r["SkyType"] = "Dusk"; }, "SkyType: unknown name"},
        BrokenCase{"MissingCity", [](json& r) { r.erase("City"); }, "City: missing"},
        BrokenCase{"CityTooSmall", [](json& r) { r["City"]["Size"] = {1, 4}; }, "City.Size: must be two whole numbers"},
        BrokenCase{"NegativeCrowd", [](json& r) { r["Citizens"]["MaxEnemy"] = -3; }, "Citizens.MaxEnemy: must be between 1 and 1000 (found -3)"},
        BrokenCase{"NoCitizenKinds", [](json& r) { r["Citizens"]["Kinds"] = json::array(); }, "Citizens.Kinds: needs at least one"},
        BrokenCase{"UnknownCitizenKind", [](json& r) { r["Citizens"]["Kinds"] = {"Walker", "Ghost"}; }, "Citizens.Kinds[1]: unknown citizen kind \"Ghost\""},
        BrokenCase{"MisspeltField", [](json& r) { r["Citizens"]["MaxEnemies"] = 5; }, "Citizens.MaxEnemies: unknown field"},
        BrokenCase{"ParticipantWithoutConfig", [](json& r) { r["DinoConfigList"].erase(2); }, "DinoConfigList: no entry for participant 2"},
        BrokenCase{"TwoConfigsForOneParticipant", [](json& r) { r["DinoConfigList"][2]["UserId"] = 1; }, "DinoConfigList[2].UserId: participant 1 has more than one entry"},
        BrokenCase{"ConfigForAbsentParticipant", [](json& r) { r["MaxPlayer"] = 2; r["MaxValue"] = 1; }, "DinoConfigList[2].UserId: participant 2 is not in a level of MaxPlayer 2"},
        BrokenCase{"SkinOutsideTemplates", [](json& r) { r["DinoConfigList"][1]["DinoSkinId"] = 4; }, "DinoConfigList[1].DinoSkinId: must be between -1 and 3"},
        BrokenCase{"NegativeGrowth", [](json& r) { r["DinoConfigList"][0]["EnemyToNextLevel"] = -1; }, "DinoConfigList[0].EnemyToNextLevel"},
        BrokenCase{"TooManyPlayers", [](json& r) { r["MaxPlayer"] = 11; }, "MaxPlayer: must be between 1 and 10"},
        BrokenCase{"NegativeVehicles", [](json& r) { r["Vehicles"]["Count"] = -1; }, "Vehicles.Count: must be between 0"},
        BrokenCase{"UnknownVehicle", [](json& r) { r["Vehicles"]["Kinds"] = {"Tank"}; }, "Vehicles.Kinds[0]: unknown vehicle kind"},
        BrokenCase{"LandmarkNone", [](json& r) { r["Buildings"]["Landmarks"] = {"None"}; }, "Buildings.Landmarks[0]: unknown landmark \"None\""},
        BrokenCase{"LandmarkTwice", [](json& r) { r["Buildings"]["Landmarks"] = {"Pisa", "Pisa"}; }, "Buildings.Landmarks[1]: landmark Pisa appears twice"},
        BrokenCase{"LandmarksWithoutHealth", [](json& r) { r["Buildings"].erase("LandmarkHealth"); }, "Buildings.LandmarkHealth: missing"},
        BrokenCase{"ItemsWithoutReturnTimes", [](json& r) { r["SupportItems"].erase("Times"); }, "SupportItems.Times: missing"},
        BrokenCase{"ReturnTimesReversed", [](json& r) { r["SupportItems"]["Times"] = {20, 10}; }, "SupportItems.Times: needs 0 <= shortest <= longest"},
        BrokenCase{"UnknownItem", [](json& r) { r["SupportItems"]["Items"][0]["Type"] = "Fly"; }, "SupportItems.Items[0].Type: unknown name \"Fly\""},
        BrokenCase{"FractionalLevels", [](json& r) { r["SupportItems"]["Items"][1]["Value"] = 1.5; }, "SupportItems.Items[1].Value: must be a whole number"},
        BrokenCase{"BoostWithoutTime", [](json& r) { r["SupportItems"]["Items"][0].erase("Time"); }, "SupportItems.Items[0].Time: missing"},
        BrokenCase{"EmptyBonusGroup", [](json& r) { r["BonusItems"][0]["Count"] = 0; }, "BonusItems[0].Count"},
        BrokenCase{"PlanesWithoutKinds", [](json& r) { r["Planes"].erase("Kinds"); }, "Planes.Kinds: missing"},
        BrokenCase{"BombsWithoutInterval", [](json& r) { r["Bombs"]["TimeSpawn"] = 0; }, "Bombs.TimeSpawn: must be between 0.5"},
        BrokenCase{"NegativeBombs", [](json& r) { r["Bombs"]["MaxSpawn"] = -2; }, "Bombs.MaxSpawn: must be between 0"},
        BrokenCase{"MoreRivalsToEatThanRivals", [](json& r) { r["MaxValue"] = 3; }, "MaxValue: KillRival needs a target between 1 and the 2 rivals"},
        BrokenCase{"KillRivalAlone", [](json& r) { r["MaxPlayer"] = 1; r["DinoConfigList"] = json::array({r["DinoConfigList"][0]}); }, "MaxPlayer: KillRival needs at least one rival"},
        BrokenCase{"LevelUpWonAtStart", [](json& r) { r["GameType"] = "LevelUp"; r["MaxValue"] = 1; }, "MaxValue: LevelUp needs a target level of at least 2"},
        BrokenCase{"FleeBombWithoutBombs", [](json& r) { r["GameType"] = "FleeBomb"; r["Bombs"] = {{"MaxSpawn", 0}, {"TimeSpawn", 0}}; }, "Bombs.MaxSpawn: FleeBomb needs bombs"},
        BrokenCase{"FleeBombTargetAboveDrops", [](json& r) { r["GameType"] = "FleeBomb"; r["MaxValue"] = 4; }, "MaxValue: FleeBomb needs a target between 1 and the 3 bombs"},
        BrokenCase{"BonusWithoutTimer", [](json& r) { r["GameType"] = "Bonus"; }, "BonusTime: a Bonus level needs a timer"},
        BrokenCase{"BonusWithoutMeat", [](json& r) { r["GameType"] = "Bonus"; r["BonusTime"] = 60; r["BonusItems"] = json::array(); }, "BonusItems: a Bonus level needs bonus items"},
        BrokenCase{"TimerOnOtherLevel", [](json& r) { r["BonusTime"] = 30; }, "BonusTime: only Bonus levels have a timer"},
        BrokenCase{"ZeroTarget", [](json& r) { r["GameType"] = "KillCitizen"; r["MaxValue"] = 0; }, "MaxValue: KillCitizen needs a target of at least 1"}),
    [](const auto& p) { return std::string(p.param.Name); });

// The accepting side of the limits in the cases above: a target equal to the number of drops
// passes, and so does a Bonus level without a target.
TEST(LevelTable, BonusTargetsAndFractionalBombsAreAccepted)
{
    json bonus = ValidRow(1);
    bonus["GameType"] = "Bonus";
    // Zero is refused as a target for KillCitizen, but a Bonus level accepts it. The timer below
    // is required, as the BonusWithoutTimer case shows.
    bonus["MaxValue"] = 0;
    bonus["BonusTime"] = 60;
    json flee = ValidRow(2);
    flee["GameType"] = "FleeBomb";
    flee["MaxValue"] = 3; // 2.5 bombs drop three times
    LevelTable t = Parse(Table({bonus, flee}));
    EXPECT_TRUE(t.ErrorsFor("Level_1").empty());
    EXPECT_TRUE(t.ErrorsFor("Level_2").empty());
    EXPECT_EQ(t.Find("Level_1")->BonusTime, 60);
}

TEST(LevelTable, TableLevelProblemsNameTheLevel)
{
    // Four entries with three kinds of problem: level 1 twice, levels such as 2 and 60 absent, and
    // a last entry whose number lies just past the end of the campaign. That entry has no valid
    // level to be named by, so its error gives its position, counted from zero: entry 3.
    json table = Table({ValidRow(1), ValidRow(1), ValidRow(3), json{{"Level", 61}}});
    LevelTable t = Parse(table);
    // Searches the errors of the whole table and not those of one level, because the error for
    // entry 3 belongs to no level.
    auto has = [&](const std::string& fragment) {
        for (auto& e : t.Errors)
            if (e.find(fragment) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has("Level_1: Level: appears more than once"));
    EXPECT_TRUE(has("Level_2: missing from the campaign table"));
    EXPECT_TRUE(has("Level_60: missing from the campaign table"));
    EXPECT_TRUE(has("entry 3: Level: missing or not a whole number from 1 to 60"));
    // Level 3 is present, so the search for gaps must not report it, even though a duplicate and a
    // gap come before it.
    EXPECT_FALSE(has("Level_3: missing"));
    EXPECT_EQ(t.Rows.size(), 2u); // the first Level_1 and Level_3
}

// Each text has to yield an error and no rows. The second and third are well-formed JSON of the
// wrong shape; the fourth is well-formed too, but its 100000 nested lists are refused for their
// depth and not for their syntax.
TEST(LevelTable, UnreadableInputIsReportedNotThrown)
{
    LevelKinds kinds = TestKinds();
    struct Case {
        std::string Text;
        const char* Expected;
    };
    for (const Case& c : {Case{"{\"Levels\": [", "campaign table: not valid JSON"},
                          Case{"[1, 2]", "needs an object with a list \"Levels\""},
                          Case{"{\"Levels\": {}}", "needs an object with a list \"Levels\""},
                          Case{std::string(100000, '[') + std::string(100000, ']'), "nested deeper than"},
                          Case{"", "not valid JSON"}}) {
        LevelTable t = ParseLevelTable(c.Text, LevelTableKind::Campaign, kinds);
        ASSERT_FALSE(t.Errors.empty());
        // The first error must already name the cause, so that a reader is not led off by later
        // ones.
        EXPECT_NE(t.Errors.front().find(c.Expected), std::string::npos) << t.Errors.front();
        EXPECT_TRUE(t.Rows.empty());
    }
    LevelTable missing = LoadLevelTableFile("/nonexistent/campaign.json", LevelTableKind::Campaign, kinds);
    // Exactly one error: a file that cannot be read is not followed by a line for each of the 60
    // levels it lacks.
    ASSERT_EQ(missing.Errors.size(), 1u);
    EXPECT_NE(missing.Errors[0].find("/nonexistent/campaign.json: cannot be read"), std::string::npos);
}

TEST(LevelTable, ArenaMapsConfigureOnlyThePlayer)
{
    // Turns the campaign row into an arena map: a MapId takes the place of Level, MaxPlayer is
    // left for the parser to supply, and only participant 0 keeps a config. With 10 participants
    // there are 9 rivals, so the target of 9 is the highest that KillRival accepts.
    auto arenaRow = [](int map) {
        json r = ValidRow(1);
        r.erase("Level");
        r.erase("MaxPlayer");
        r["MapId"] = map;
        r["MaxValue"] = 9;
        r["DinoConfigList"] = json::array({r["DinoConfigList"][0]});
        return r;
    };
    json good = {{"Maps", {arenaRow(1), arenaRow(2)}}};
    LevelTable t = Parse(good, LevelTableKind::Arena);
    ASSERT_TRUE(t.Ok()) << t.Errors.front();
    // No map sets MaxPlayer, so the 10 comes from the parser.
    EXPECT_EQ(t.Find("Level_io_2")->MaxPlayer, 10);
    EXPECT_TRUE(t.Find("Level_io_1")->IsArena);

    // A copy, so the good maps stay as they are. The first map gains a config for a rival and the
    // second loses the player's, one fault each way.
    json rivalConfig = good;
    rivalConfig["Maps"][0]["DinoConfigList"].push_back({{"UserId", 1}, {"DinoSkinId", -1}, {"EnemyToNextLevel", 3}});
    rivalConfig["Maps"][1]["DinoConfigList"] = json::array();
    LevelTable bad = Parse(rivalConfig, LevelTableKind::Arena);
    // Exactly one error per map shows that neither fault spills over to the other map or sets off
    // a second rule.
    ASSERT_EQ(bad.ErrorsFor("Level_io_1").size(), 1u);
    EXPECT_NE(bad.ErrorsFor("Level_io_1")[0].find("DinoConfigList[1].UserId: arena rivals take their configs"),
              std::string::npos);
    ASSERT_EQ(bad.ErrorsFor("Level_io_2").size(), 1u);
    EXPECT_NE(bad.ErrorsFor("Level_io_2")[0].find("DinoConfigList: no entry for participant 0"), std::string::npos);
}

// Break is given both the city and the row, so a case can take places away from the city or raise
// what the level asks for.
struct LayoutCase {
    const char* Name;
    std::function<void(CityLayout&, json&)> Break;
    const char* Expected;
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Name; }

class LayoutLimits : public ::testing::TestWithParam<LayoutCase> {};

// Checks a row that is valid by itself against a city that is too small for it. The row must parse
// first, since CheckLevelLayout works on a parsed row.
TEST_P(LayoutLimits, NameTheLevelAndTheField)
{
    json row = ValidRow(1);
    // The seed 5 and size 4 by 4 repeat the City of ValidRow, so this is the city that the row
    // describes; change the two together.
    CityLayout layout = GenerateCityLayout(5, 4, 4);
    // Has to run before the parse, because some cases edit the row and the parser would not see a
    // later change.
    GetParam().Break(layout, row);
    LevelTable t = Parse(Table({row}));
    ASSERT_NE(t.Find("Level_1"), nullptr) << t.ErrorsFor("Level_1").front();
    auto errors = CheckLevelLayout(*t.Find("Level_1"), layout);
    // Exactly one error is allowed, so the generated city must meet the row's other demands: at
    // least 2 rival points, 3 item points, 3 bonus points, 3 vehicle spots and 2 landmark sites. A
    // change to the generator that falls short of these fails cases that are not about them.
    ASSERT_EQ(errors.size(), 1u) << GetParam().Name;
    EXPECT_NE(errors[0].find(std::string("Level_1: ") + GetParam().Expected), std::string::npos) << errors[0];
}

// The shortages follow from ValidRow: 3 participants need 2 rival points and the city is cut to 1;
// 3 support items meet 2 points; 2 landmarks meet 1 site. Citizens need just 1 point although
// MaxEnemy is 50, so points are not matched to the size of the crowd. PathWithoutPoints empties
// path 1, so the generated city must have at least two paths. The DestroyBuilding target is worked
// out from the layout and so follows the generator.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutLimits,
    ::testing::Values(
        LayoutCase{"FewerRivalPointsThanRivals", [](CityLayout& c, json&) { c.RivalSpawnPoints.resize(1); }, "MaxPlayer: needs 2 rival spawn points, the city has 1"},
        LayoutCase{"NoCitizenPoints", [](CityLayout& c, json&) { c.CitizenSpawnPoints.clear(); }, "Citizens: needs 1 citizen spawn points, the city has 0"},
        LayoutCase{"ItemsWithoutItemPoints", [](CityLayout& c, json&) { c.SupportItemPoints.resize(2); }, "SupportItems.Items: needs 3 item points, the city has 2"},
        LayoutCase{"BonusWithoutPoints", [](CityLayout& c, json&) { c.BonusItemPoints.resize(2); }, "BonusItems: needs 3 bonus item points"},
        LayoutCase{"TooManyVehicles", [](CityLayout&, json& r) { r["Vehicles"]["Count"] = 500; }, "Vehicles.Count: needs 500 vehicle spots"},
        LayoutCase{"TooManyLandmarks", [](CityLayout& c, json&) { c.LandmarkSites.resize(1); }, "Buildings.Landmarks: needs 2 landmark sites, the city has 1"},
        LayoutCase{"PlanesWithoutPaths", [](CityLayout& c, json&) { c.PlanePaths.clear(); }, "Planes.MaxPlane: planes fly but the city has no plane paths"},
        LayoutCase{"PathWithoutPoints", [](CityLayout& c, json&) { c.PlanePaths[1].clear(); }, "Planes.MaxPlane: plane path 1 has no points"},
        LayoutCase{"MoreBuildingsToDestroyThanStand", [](CityLayout& c, json& r) { r["GameType"] = "DestroyBuilding"; r["MaxValue"] = static_cast<int>(c.Buildings.size()) + 3; }, "MaxValue: DestroyBuilding target"}),
    [](const auto& p) { return std::string(p.param.Name); });

// With MaxPlane 0 the row may leave out Kinds, and a city without plane paths is accepted; with
// the MaxPlane of 1 in ValidRow, both are errors in the cases above.
TEST(LevelTable, PlanesAreOnlyCheckedWhereTheyFly)
{
    json row = ValidRow(1);
    row["Planes"] = {{"MaxPlane", 0}};
    LevelTable t = Parse(Table({row}));
    ASSERT_NE(t.Find("Level_1"), nullptr);
    CityLayout layout = GenerateCityLayout(5, 4, 4);
    layout.PlanePaths.clear();
    EXPECT_TRUE(CheckLevelLayout(*t.Find("Level_1"), layout).empty());
}

TEST(LevelKinds, BrokenKindsNameTheKindAndField)
{
    // The last argument lets the parser skip comments, which KindsText needs because it begins
    // with one. Dumping the result below leaves the comment out.
    json kinds = json::parse(KindsText, nullptr, true, true);
    // Three faults in three different groups go into one text, to show that the parser carries on
    // after the first and reports each.
    kinds["Citizens"]["Walker"]["AnimatorType"] = "Puppet";
    kinds["Vehicles"]["Car"].erase("MaxHealth");
    kinds["Planes"]["Jet"]["Count"] = 0;
    std::vector<std::string> errors;
    EXPECT_FALSE(ParseLevelKinds(kinds.dump(), errors).has_value());
    auto has = [&](const std::string& f) {
        return std::any_of(errors.begin(), errors.end(), [&](auto& e) { return e.find(f) != std::string::npos; });
    };
    EXPECT_TRUE(has("kinds: Citizens.Walker.AnimatorType: unknown name \"Puppet\""));
    EXPECT_TRUE(has("kinds: Vehicles.Car.MaxHealth: missing"));
    EXPECT_TRUE(has("kinds: Planes.Jet.Count: must be between 1"));
}

// A level start reads its one row alone; it must read exactly what the whole
// table holds for that level, and leave anything unusual to the whole table.
void ExpectSameRow(const LevelRow& a, const LevelRow& b)
{
    // Uses expectations and not assertions, so one run lists each field that differs. A field
    // added to LevelRow is compared only once it has a line here.
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Number, b.Number);
    EXPECT_EQ(a.GameType, b.GameType);
    EXPECT_EQ(a.MaxValue, b.MaxValue);
    EXPECT_EQ(a.SkyType, b.SkyType);
    EXPECT_EQ(a.City.Seed, b.City.Seed);
    EXPECT_EQ(a.City.BlocksX, b.City.BlocksX);
    EXPECT_EQ(a.MaxPlayer, b.MaxPlayer);
    // Configs are compared by their number, as are the support items below, while citizen kinds
    // and landmarks are compared entry by entry.
    EXPECT_EQ(a.DinoConfigList.size(), b.DinoConfigList.size());
    EXPECT_EQ(a.Citizens.MaxEnemy, b.Citizens.MaxEnemy);
    EXPECT_EQ(a.Citizens.Kinds, b.Citizens.Kinds);
    EXPECT_EQ(a.Vehicles.Count, b.Vehicles.Count);
    EXPECT_EQ(a.Buildings.Landmarks, b.Buildings.Landmarks);
    EXPECT_EQ(a.SupportItems.Items.size(), b.SupportItems.Items.size());
    EXPECT_EQ(a.BonusItemCount(), b.BonusItemCount());
    EXPECT_EQ(a.Planes.MaxPlane, b.Planes.MaxPlane);
    EXPECT_EQ(a.Bombs.MaxSpawn, b.Bombs.MaxSpawn);
}

TEST(LevelTableRow, OneRowReadAloneIsTheRowOfTheWholeTable)
{
    LevelKinds kinds = TestKinds();
    // Level 2 differs from its neighbours in more than its number, so a reader that took the
    // fields of the wrong row would be caught. The target of 1 is still valid for two rivals.
    json second = ValidRow(2);
    second["MaxValue"] = 1;
    second["Citizens"]["MaxEnemy"] = 77;
    // Comments, braces in comments and strings, other top-level fields: skipped, not counted.
    const std::string text = "// a table { with [ brackets\n{ \"Note\": {\"a\": [1, {\"b\": \"}]\"}]},\n"
                             "  \"Levels\": [ /* first } */ " + ValidRow(1).dump() + ",\n  // the second ]\n  " +
                             second.dump(2) + ", " + ValidRow(3).dump() + " ] }\n";
    LevelTable whole = ParseLevelTable(text, LevelTableKind::Campaign, kinds);
    // Counts rows and does not ask for Ok, because the whole table also reports the other 57
    // campaign levels as missing.
    ASSERT_EQ(whole.Rows.size(), 3u) << (whole.Errors.empty() ? "" : whole.Errors.front());
    for (int n = 1; n <= 3; ++n) {
        LevelTable one = ParseLevelTableRow(text, LevelTableKind::Campaign, kinds, n);
        // This is what proves the row was read alone: had the whole table been read, those missing
        // levels would be among the errors and three rows would come back.
        ASSERT_TRUE(one.Ok()) << one.Errors.front();
        ASSERT_EQ(one.Rows.size(), 1u) << "level " << n << " was read alone";
        ExpectSameRow(one.Rows[0], *whole.FindNumber(n));
    }
}

TEST(LevelTableRow, AnythingUnusualIsLeftToTheWholeTable)
{
    LevelKinds kinds = TestKinds();
    json badField = ValidRow(2);
    badField["MaxValue"] = "many";
    struct Case {
        std::string Text;
        int Number;
        const char* Expected; // in the errors; the whole table was read when more rows come back
        size_t Rows;
    };
    // The row counts tell which way the text was read. A duplicate or absent level 2 returns two
    // rows, so the whole table was read. The stray "x" leaves none, though level 1 itself is
    // sound. The bad MaxValue also gives none, where the whole table would have kept Level_1, so
    // that error comes from the single row. Number 61 is past the last level and falls back to the
    // whole table, whose one row comes back with the missing levels as errors.
    for (const Case& c : {
             Case{Table({ValidRow(1), ValidRow(2), ValidRow(2)}).dump(), 2, "Level_2: Level: appears more than once", 2},
             Case{Table({ValidRow(1), ValidRow(3)}).dump(), 2, "Level_2: missing from the campaign table", 2},
             Case{"{\"Levels\": [" + ValidRow(1).dump() + ", ", 1, "not valid JSON", 0},
             Case{Table({ValidRow(1), json::array()}).dump(), 1, "entry 1: Level: missing", 1},
             Case{Table({ValidRow(1), ValidRow(2)}).dump() + "x", 1, "not valid JSON", 0},
             Case{Table({ValidRow(1), badField}).dump(), 2, "Level_2: MaxValue", 0},
             Case{Table({ValidRow(1)}).dump(), 61, "Level_", 1},
         }) {
        LevelTable t = ParseLevelTableRow(c.Text, LevelTableKind::Campaign, kinds, c.Number);
        // Looks through all the errors, because a whole table of one or two rows reports many
        // missing levels beside the expected line.
        const bool named = std::any_of(t.Errors.begin(), t.Errors.end(), [&](const std::string& e) {
            return e.find(c.Expected) != std::string::npos;
        });
        // The text is cut to 60 characters to keep the failure message short; the expected
        // fragment tells the cases apart.
        EXPECT_TRUE(named) << c.Text.substr(0, 60) << ": expected " << c.Expected;
        EXPECT_EQ(t.Rows.size(), c.Rows) << c.Expected;
    }
}

} // namespace
} // namespace zarvok
