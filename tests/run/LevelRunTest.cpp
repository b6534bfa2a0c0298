// Whole levels played headless by the built-in player, through the same entry
// as the command line.

#include "data/JsonUtils.h"
#include "common/ContentFolders.h"
#include "data/TavConfigJson.h"
#include "level/LevelKinds.h"
#include "level/LevelTable.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "platform/support/VirtualDisplay.h"
#include "run/GameRun.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <nlohmann/json.hpp>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <fstream>
#include <sstream>

namespace zarvok {
namespace {

// Plays campaign levels and arena matches inside the test process with the built-in player, then
// checks the JSON report and the stored save. Play completes a test's arguments, sends them
// through ParseCommandLine and RunGame, closes the settings store and returns the parsed report. A
// missing or broken report comes back as a discarded value, so tests assert is_object() before
// reading fields. Because Play leaves the store closed, StoredGameData can reopen it from the same
// directory and compare it with the report. Runs that are compared with each other get their own
// ScratchDir, so that no progress carries over.
nlohmann::json Play(std::vector<std::string> args, const zktest::ScratchDir& dir, bool headless = true)
{
    const std::string report = (dir.Path() / "report.json").string();
    if (headless)
        args.push_back("--headless");
    args.insert(args.end(), {"--autoplay", "--data-dir", dir.Path().string(), "--report", report});
    ParseResult parsed = ParseCommandLine(args);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error;
    EXPECT_EQ(RunGame(parsed.Options), 0);
    zk::Settings::Close();
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The save record as the store holds it after the run.
GameData StoredGameData(const zktest::ScratchDir& dir)
{
    // Opens the store itself and closes it again, so it must be called only after a run has closed
    // its own.
    EXPECT_TRUE(zk::Settings::Open(dir.Path()));
    TavConfig stored = JsonUtils::ParserDataFromJsonString<TavConfig>(zk::Settings::GetString("tavConfig"));
    zk::Settings::Close();
    // A save without this record reads as a default GameData, which then fails the callers'
    // comparisons instead of throwing here.
    return stored.GameData.value_or(GameData{});
}

// What the win screen pays for a level without the tripling ad: the prey
// eaten and level x 100 + 400.
int64_t WinPay(const nlohmann::json& level)
{
    // 30 eaten on level 1 pay 30 + 100 + 400 = 530.
    return level["totalEnemy"].get<int64_t>() + level["level"].get<int64_t>() * 100 + 400;
}

// Kind is a label for test output only; the run is given nothing but the level number.
struct LevelCase {
    int Level;
    const char* Kind;
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.Level << " (" << c.Kind << ")"; }

class AutoplayLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(AutoplayLevels, BuiltInPlayerWins)
{
    zktest::ScratchDir dir;
    // The limit keeps a bot that gets stuck from playing forever: the run then ends and the
    // outcome is not a win.
    nlohmann::json r = Play({"--level", std::to_string(GetParam().Level), "--max-seconds", "400"}, dir);
    ASSERT_TRUE(r.is_object()) << "no report";
    EXPECT_EQ(r["outcome"], "win") << GetParam().Kind << ": " << r.dump();
    EXPECT_EQ(r["level"], GetParam().Level);
    // Indexing a missing key of a non-const json object yields null. A comparison with it fails,
    // while get<int>() throws, which gtest also reports as a failure.
    EXPECT_GT(r["ticks"].get<int>(), 0);
    // The run stops on the win screen, which has paid the level's meat.
    EXPECT_EQ(r["popup"], "PopupWin");
    // Compares the gain rather than the balance, so the check does not depend on what a new record
    // starts with.
    EXPECT_EQ(r["meatAfter"].get<int64_t>() - r["meatBefore"].get<int64_t>(), WinPay(r));
}

// One level of each kind.
INSTANTIATE_TEST_SUITE_P(Kinds, AutoplayLevels,
                         ::testing::Values(LevelCase{1, "eat citizens"}, LevelCase{3, "grow"},
                                           LevelCase{4, "destroy buildings"}, LevelCase{5, "eat a rival"},
                                           LevelCase{6, "bonus timer"}, LevelCase{7, "survive the bombs"}),
                         [](const ::testing::TestParamInfo<LevelCase>& p) { return "Level" + std::to_string(p.param.Level); });

// The bot outlives the bombs: with seed 7 and a new record's zarvok it wins
// every level whose objective is to survive them, each blast counted.
class BombLevels : public ::testing::TestWithParam<int> {};

TEST_P(BombLevels, BuiltInPlayerSurvivesTheBombs)
{
    std::vector<std::string> errors;
    // The kinds are loaded first because the campaign table is read with them.
    auto kinds = LoadLevelKindsFile(LevelKindsPath(), errors);
    ASSERT_TRUE(kinds);
    LevelTable table = LoadLevelTableFile(CampaignTablePath(), LevelTableKind::Campaign, *kinds);
    const LevelRow* row = table.FindNumber(GetParam());
    ASSERT_NE(row, nullptr);
    // Checks that the listed number is still a bomb level in the table, before time is spent on
    // playing it.
    ASSERT_EQ(row->GameType, GameEnum::GameType::FleeBomb);

    zktest::ScratchDir dir;
    nlohmann::json r = Play({"--level", std::to_string(GetParam()), "--max-seconds", "400", "--seed", "7"}, dir);
    ASSERT_TRUE(r.is_object()) << "no report";
    EXPECT_EQ(r["outcome"], "win") << r.dump();
    // MaxValue is the table's figure for this level, so the expected number of blasts follows the
    // data instead of being repeated here.
    EXPECT_GE(r["bombsExploded"].get<int>(), row->MaxValue) << r.dump();
    EXPECT_LE(r["bombsExploded"].get<int>(), r["bombsDropped"].get<int>());
}

// Listed by hand: a number that stops being a bomb level fails in the test, but a bomb level added
// to the table is not picked up until it is added here.
INSTANTIATE_TEST_SUITE_P(FleeBomb, BombLevels, ::testing::Values(7, 13, 17, 25, 29, 37, 41, 49, 53),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

// The tallest zarvoks (the long neck, the king) carry their mouths high above
// the street; their bite still reaches the people there, so they clear the
// first level about as fast as the starter does.
class TallZarvoks : public ::testing::TestWithParam<int> {};

// The limit of 90 seconds, against 400 in the other level tests, is the real check: a zarvok whose
// bite seldom reached the people would run out of time.
TEST_P(TallZarvoks, EatThePeopleOfTheStreet)
{
    zktest::ScratchDir dir;
    nlohmann::json r =
        Play({"--level", "1", "--zarvok", std::to_string(GetParam()), "--max-seconds", "90", "--seed", "1"}, dir);
    ASSERT_TRUE(r.is_object()) << "no report";
    EXPECT_EQ(r["outcome"], "win") << r.dump();
}

INSTANTIATE_TEST_SUITE_P(Roster, TallZarvoks, ::testing::Values(10, 15),
                         [](const ::testing::TestParamInfo<int>& p) { return "Zarvok" + std::to_string(p.param); });

// The report counts what the player's zarvok brought down and took.
TEST(LevelRunTest, TheReportCountsPlanesItemsAndMeat)
{
    zktest::ScratchDir planes, meat;
    nlohmann::json p = Play({"--level", "8", "--max-seconds", "400", "--seed", "7"}, planes);
    // Whether the bot's path passes over a support item depends on the whole game: the first of a few seeds that
    // takes one is counted.
    nlohmann::json i;
    // Each try gets a new directory, so an earlier try's progress cannot change the next. If no
    // seed takes an item, `i` keeps the report of seed 11 and the check on the total below fails
    // with it.
    for (const char* seed : {"7", "8", "9", "10", "11"}) {
        zktest::ScratchDir items;
        i = Play({"--level", "31", "--max-seconds", "400", "--seed", seed}, items);
        // is_object() comes first, since reading nested keys of a discarded value would throw.
        if (i.is_object() && i["itemsTaken"]["total"].get<int>() > 0)
            break;
    }
    nlohmann::json m = Play({"--level", "6", "--max-seconds", "400", "--seed", "7"}, meat);
    ASSERT_TRUE(p.is_object() && i.is_object() && m.is_object());
    EXPECT_GE(p["planesDowned"].get<int>(), 1) << p.dump();
    EXPECT_GE(i["itemsTaken"]["total"].get<int>(), 1) << i.dump();
    int byKind = 0;
    // One Power and two Speed must give a total of 3. A kind that the game counts but this list
    // lacks breaks the equality.
    for (const char* kind : {"NextLevel", "Power", "Speed", "Immortal"})
        byKind += i["itemsTaken"][kind].get<int>();
    EXPECT_EQ(byKind, i["itemsTaken"]["total"].get<int>());
    EXPECT_GE(m["bonusItemsTaken"].get<int>(), 1) << m.dump();
    // The run has a single level, so its entry must equal the figure for the whole run.
    EXPECT_EQ(p["levels"][0]["planesDowned"], p["planesDowned"]) << "each level of the run has its own";
    EXPECT_EQ(m["bombsDropped"], 0);
}

TEST(LevelRunTest, SameSeedSameRunAndTheReportNamesIt)
{
    zktest::ScratchDir a, b, c;
    // 20 seconds are meant to be too few to finish level 2, so all three runs stop at the time
    // limit and can be compared at the same point.
    nlohmann::json first = Play({"--level", "2", "--max-seconds", "20", "--seed", "7"}, a);
    nlohmann::json second = Play({"--level", "2", "--max-seconds", "20", "--seed", "7"}, b);
    nlohmann::json other = Play({"--level", "2", "--max-seconds", "20", "--seed", "8"}, c);
    ASSERT_TRUE(first.is_object() && second.is_object() && other.is_object());
    EXPECT_EQ(first["stateHash"], second["stateHash"]);
    EXPECT_EQ(first["totalEnemy"], second["totalEnemy"]);
    EXPECT_EQ(first["ticks"], second["ticks"]);
    EXPECT_NE(first["stateHash"], other["stateHash"]) << "the seed reaches the game";
    // wallSeconds is checked for presence only, as real time differs from run to run even with the
    // same seed.
    for (const char* key : {"mode", "level", "outcome", "zarvokLevel", "totalEnemy", "buildingsDestroyed",
                            "vehiclesDestroyed", "rivalsKilled", "planesDowned", "bombsDropped", "bombsExploded",
                            "itemsTaken", "bonusItemsTaken", "meatBefore", "meatAfter", "simSeconds", "ticks",
                            "wallSeconds", "stateHash", "popup", "levels"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_EQ(first["outcome"], "timeout");
    EXPECT_TRUE(first["popup"].is_null()) << "no result screen opened";
    // A run can stop only between ticks, so the simulated time may miss 20 by a fraction of a
    // second.
    EXPECT_NEAR(first["simSeconds"].get<double>(), 20.0, 0.05);
}

// The window draws every frame and a headless run draws nothing, yet the same
// seed and inputs leave the level in the same state, its UI included.
TEST(LevelRunTest, AWindowedRunEndsInTheStateOfAHeadlessRun)
{
#if defined(__SANITIZE_ADDRESS__)
    // The X, D-Bus and Mesa libraries keep a few blocks of their own.
    __lsan::ScopedDisabler driverLeaks;
#endif
    // Declared before the runs so that the display outlives the window drawn on it. Where it
    // cannot start, the test is skipped rather than failed.
    zk::test::VirtualDisplay display;
    std::string why;
    if (!display.Start(640, 360, why))
        GTEST_SKIP() << why;
    zktest::ScratchDir a, b;
    // Both runs get the same list, --size included, because the compared state covers the UI.
    const std::vector<std::string> args{"--level", "2", "--max-seconds", "3", "--seed", "5", "--size", "640x360"};
    nlohmann::json headless = Play(args, a);
    // `false` only leaves out --headless; the bot still plays and the report is still written.
    nlohmann::json windowed = Play(args, b, false);
    ASSERT_TRUE(headless.is_object() && windowed.is_object());
    EXPECT_EQ(windowed["ticks"], headless["ticks"]) << "--max-seconds stops the window too";
    EXPECT_EQ(windowed["stateHash"], headless["stateHash"]);
    // The window's frame figures, which a headless run has none of.
    EXPECT_FALSE(headless.contains("frames"));
    ASSERT_TRUE(windowed.contains("frames")) << windowed.dump();
    EXPECT_GT(windowed["frames"].get<int>(), 1);
    const auto& draws = windowed["drawCalls"];
    EXPECT_GT(draws["median"].get<int>(), 2) << "sky, city and HUD at least";
    // Comparing max with median, and p90 with median below, checks that the figures are ordered
    // without fixing values that depend on the machine or the scene.
    EXPECT_GE(draws["max"].get<int>(), draws["median"].get<int>());
    EXPECT_GT(windowed["triangles"]["median"].get<int64_t>(), 1000);
    EXPECT_GE(windowed["triangles"]["max"], windowed["triangles"]["median"]);
    EXPECT_GE(windowed["frameMs"]["p90"].get<double>(), windowed["frameMs"]["median"].get<double>());
    EXPECT_GT(windowed["frameMs"]["median"].get<double>(), 0.0);
}

TEST(LevelRunTest, ArenaMatchesOnBothMapsEndOnTheResultsListAndCountOnce)
{
    for (const char* map : {"1", "2"}) {
        SCOPED_TRACE(map);
        zktest::ScratchDir dir;
        // No time limit is given: the match has to come to its own end.
        nlohmann::json r = Play({"--arena", map, "--seed", "5"}, dir);
        ASSERT_TRUE(r.is_object()) << "no report";
        EXPECT_EQ(r["mode"], "arena");
        EXPECT_EQ(r["map"], std::stoi(map));
        EXPECT_EQ(r["popup"], "PopupWinIO") << "the run ends on the results list";
        EXPECT_TRUE(r["outcome"] == "win" || r["outcome"] == "lose");
        const int rank = r["rank"].get<int>();
        EXPECT_GE(rank, 1);
        EXPECT_LE(rank, 10);
        // An assertion rather than an expectation, since the loop below indexes ten entries.
        ASSERT_EQ(r["roster"].size(), 10u);
        EXPECT_EQ(r["roster"][0]["rank"], rank) << "the player is the roster's first";
        for (size_t i = 1; i < 10; ++i)
            EXPECT_FALSE(r["roster"][i]["name"].get<std::string>().empty());
        EXPECT_EQ(r["IoTotalPlay"], 1);
        // Only a win in first place counts: an outcome of "win" with rank 2 must leave the total
        // at 0.
        EXPECT_EQ(r["IoTotalWin"], r["outcome"] == "win" && rank == 1 ? 1 : 0);
        EXPECT_EQ(r["IoTotalKill"], r["totalEnemy"]);
        // The arena pays the prey eaten and no level bonus: 25 eaten give 25 meat, where a
        // campaign win would add level x 100 + 400.
        EXPECT_EQ(r["meatAfter"].get<int64_t>() - r["meatBefore"].get<int64_t>(), r["totalEnemy"].get<int64_t>());
        const GameData stored = StoredGameData(dir);
        EXPECT_EQ(stored.IoTotalPlay, 1) << "one match in the store";
        EXPECT_EQ(stored.IoTotalKill, r["IoTotalKill"].get<int>());
    }
}

TEST(LevelRunTest, TheSameSeedPlaysTheSameArenaMatch)
{
    zktest::ScratchDir a, b;
    nlohmann::json first = Play({"--arena", "1", "--seed", "9", "--max-seconds", "40"}, a);
    nlohmann::json second = Play({"--arena", "1", "--seed", "9", "--max-seconds", "40"}, b);
    ASSERT_TRUE(first.is_object() && second.is_object());
    EXPECT_EQ(first["stateHash"], second["stateHash"]);
    // The hash alone would show that two runs differ; comparing the rosters also shows whether the
    // draw of opponents is where they part.
    EXPECT_EQ(first["roster"], second["roster"]) << "names, countries and levels alike";
}

TEST(LevelRunTest, AnArenaMapThatDoesNotExistIsRefused)
{
    zktest::ScratchDir dir;
    // Does without Play, which expects RunGame to return 0. The parser accepts map 3, so the
    // refusal has to come from RunGame.
    ParseResult parsed = ParseCommandLine({"--headless", "--arena", "3", "--data-dir", dir.Path().string()});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    zk::LogCapture log;
    EXPECT_NE(RunGame(parsed.Options), 0);
    EXPECT_TRUE(log.Contains("no arena map 3"));
    // Play is not there to close the store, so it is done here, before the directory goes and
    // another test opens its own.
    zk::Settings::Close();
}

TEST(LevelRunTest, ForASecondMatchTheBotGoesBackThroughTheMenu)
{
    zktest::ScratchDir dir;
    // A player past level 20, for whom the menu opens the arena.
    ASSERT_TRUE(zk::Settings::Open(dir.Path()));
    TavConfig config;
    config.GameData = GameData{};
    config.GameData->UserName = "Ana";
    config.GameData->MaxLevel = 22;
    config.DinoData = DinoData{};
    config.DinoData->Owners.push_back({0, 0, 0});
    config.IsFirst = true;
    // The whole save is one JSON string under the key that StoredGameData reads. The store must be
    // closed again before Play starts a run on the same directory.
    zk::Settings::SetString("tavConfig", JsonUtils::ExportDataString(config));
    zk::Settings::Close();
    // Created before the run, so that the button presses are captured. They prove the way through
    // the menu, which the report alone does not show.
    zk::LogCapture log;
    nlohmann::json r = Play({"--arena", "1", "--levels", "2", "--seed", "2"}, dir);
    ASSERT_TRUE(r.is_object()) << "no report";
    ASSERT_EQ(r["levels"].size(), 2u);
    EXPECT_EQ(r["popup"], "PopupWinIO");
    EXPECT_TRUE(log.Contains("autoplay: pressed ButtonMultiPlayer"));
    EXPECT_TRUE(log.Contains("autoplay: pressed ButtonJoinMap1"));
    // The prepared save has no matches played, so the total is exactly this run's two.
    EXPECT_EQ(r["IoTotalPlay"], 2);
    EXPECT_NE(r["levels"][0]["roster"], r["levels"][1]["roster"]) << "a fresh draw for the second match";
}

TEST(LevelRunTest, NextButtonLeadsIntoTheFollowingLevelWithTheMeatKept)
{
    zktest::ScratchDir dir;
    // 800 seconds, twice the 400 that a single level gets elsewhere.
    nlohmann::json r = Play({"--level", "1", "--levels", "2", "--max-seconds", "800"}, dir);
    ASSERT_TRUE(r.is_object()) << "no report";
    // Must hold before the references below are taken, as they point into the array inside `r`.
    ASSERT_EQ(r["levels"].size(), 2u) << r.dump();
    const nlohmann::json& first = r["levels"][0];
    const nlohmann::json& second = r["levels"][1];
    EXPECT_EQ(first["level"], 1);
    EXPECT_EQ(first["outcome"], "win");
    EXPECT_EQ(second["level"], 2) << "the win screen's next button plays level 2";
    EXPECT_EQ(second["outcome"], "win") << r.dump();
    EXPECT_EQ(r["popup"], "PopupWin");
    // With 20 eaten on level 1 and 30 on level 2 the run gains 520 + 630 = 1150, so a payment lost
    // or made twice on the way to the second level shows.
    EXPECT_EQ(r["meatAfter"].get<int64_t>() - r["meatBefore"].get<int64_t>(), WinPay(first) + WinPay(second));

    const GameData stored = StoredGameData(dir);
    EXPECT_EQ(stored.Meat, r["meatAfter"].get<int64_t>()) << "the report's balance is the stored one";
    // Winning level 2 opens level 3, so the stored value is one past the last level won.
    EXPECT_EQ(stored.MaxLevel, 3);
}

TEST(LevelRunTest, WithAdsFillingTheBotTakesTheTriplingAd)
{
    zktest::ScratchDir dir;
    nlohmann::json r = Play({"--level", "1", "--ads", "ready", "--max-seconds", "400"}, dir);
    ASSERT_TRUE(r.is_object()) << "no report";
    EXPECT_EQ(r["outcome"], "win");
    EXPECT_EQ(r["popup"], "PopupWin");
    // The ad triples the whole pay, prey included: 30 eaten on level 1 give 3 x 530 = 1590.
    EXPECT_EQ(r["meatAfter"].get<int64_t>() - r["meatBefore"].get<int64_t>(), 3 * WinPay(r));
    // The tripled amount must be in the store too, not just in the report.
    EXPECT_EQ(StoredGameData(dir).Meat, r["meatAfter"].get<int64_t>());
}

} // namespace
} // namespace zarvok
