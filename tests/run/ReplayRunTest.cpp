// --record and --replay through the same entry as the command line: a
// recorded level played again reaches the recorded state, headless or from a
// window, and a file that cannot be replayed is refused with exit code 2.

#include "platform/store/Settings.h"
#include "platform/support/VirtualDisplay.h"
#include "run/GameRun.h"
#include "run/RunRecording.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <fstream>
#include <sstream>

namespace zarvok {
namespace {

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    int Code = -1;
    nlohmann::json Report;
};

Outcome RunWith(std::vector<std::string> args, const std::filesystem::path& report)
{
    args.insert(args.end(), {"--report", report.string()});
    ParseResult parsed = ParseCommandLine(args);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error;
    Outcome o;
    o.Code = RunGame(parsed.Options);
    zk::Settings::Close();
    o.Report = nlohmann::json::parse(ReadText(report), nullptr, false);
    return o;
}

class ReplayRunTest : public ::testing::Test {
protected:
    std::filesystem::path File(const char* name) const { return dir.Path() / name; }

    // The zarvoks' pictures are drawn once per process, and drawing one moves
    // the state of the run that draws it; every run here should find them
    // drawn, as a recorded and a replayed run in two processes both draw them.
    void DrawPicturesOnce()
    {
        zktest::ScratchDir warm;
        RunWith({"--headless", "--level", "3", "--max-seconds", "0.1", "--data-dir", warm.Path().string()},
                warm.Path() / "warm.json");
    }

    // A short autoplayed level, recorded: the bot closes the mission screen
    // with a tap and steers with the on-screen stick.
    Outcome Record(bool headless, const std::string& level, const std::string& seconds, const std::string& seed)
    {
        std::vector<std::string> args{"--autoplay", "--level", level, "--max-seconds", seconds, "--seed", seed,
                                      "--size", "640x360", "--data-dir", (dir.Path() / "player").string(),
                                      "--record", File("run.zkin").string()};
        if (headless)
            args.push_back("--headless");
        std::filesystem::create_directories(dir.Path() / "player");
        return RunWith(args, File("recorded.json"));
    }

    Outcome Replay(bool headless, const std::filesystem::path& file)
    {
        std::vector<std::string> args{"--replay", file.string()};
        if (headless)
            args.push_back("--headless");
        return RunWith(args, File("replayed.json"));
    }

    zktest::ScratchDir dir;
};

TEST_F(ReplayRunTest, ARecordedLevelReplaysHeadlessToTheSameStateAndTheInputsMatter)
{
    DrawPicturesOnce();
    Outcome recorded = Record(true, "1", "8", "7");
    ASSERT_EQ(recorded.Code, 0);
    ASSERT_TRUE(recorded.Report.is_object());
    EXPECT_EQ(recorded.Report["record"], File("run.zkin").string());
    const std::string text = ReadText(File("run.zkin"));
    EXPECT_NE(text.find(" d i 0 "), std::string::npos) << "the bot's tap on the mission screen is in the file";

    Outcome replayed = Replay(true, File("run.zkin"));
    ASSERT_EQ(replayed.Code, 0);
    ASSERT_TRUE(replayed.Report.is_object());
    EXPECT_EQ(replayed.Report["stateHash"], recorded.Report["stateHash"]);
    EXPECT_EQ(replayed.Report["ticks"], recorded.Report["ticks"]);
    EXPECT_EQ(replayed.Report["totalEnemy"], recorded.Report["totalEnemy"]);
    EXPECT_EQ(replayed.Report["replay"]["matches"], true);
    EXPECT_EQ(replayed.Report["replay"]["recordedStateHash"], recorded.Report["stateHash"]);

    // The same level and seed without the recorded inputs ends elsewhere.
    zktest::ScratchDir idle;
    Outcome still = RunWith({"--headless", "--level", "1", "--max-seconds", "8", "--seed", "7", "--size", "640x360",
                         "--data-dir", idle.Path().string()},
                        File("idle.json"));
    ASSERT_TRUE(still.Report.is_object());
    EXPECT_NE(still.Report["stateHash"], recorded.Report["stateHash"]);
}

TEST_F(ReplayRunTest, ARecordingOfAnotherVersionOrADamagedOneIsRefusedWithExitCodeTwo)
{
    ASSERT_EQ(Record(true, "2", "2", "3").Code, 0);
    const std::string good = ReadText(File("run.zkin"));
    const std::string version = std::string("version ") + GameVersion();
    ASSERT_NE(good.find(version), std::string::npos);

    auto write = [&](const char* name, std::string text) {
        std::ofstream(File(name), std::ios::binary) << text;
        return File(name);
    };
    std::string other = good;
    other.replace(other.find(version), version.size(), "version 0.0.0-elsewhere");
    std::string damaged = good;
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == '1' ? '2' : '1';
    const std::filesystem::path refused[] = {
        write("other.zkin", other),
        write("damaged.zkin", damaged),
        write("cut.zkin", good.substr(0, good.size() / 2)),
        write("foreign.zkin", "{\"not\": \"a recording\"}\n"),
        File("missing.zkin"),
    };
    for (const auto& file : refused) {
        std::filesystem::remove(File("replayed.json"));
        Outcome o = Replay(true, file);
        EXPECT_EQ(o.Code, 2) << file;
        EXPECT_FALSE(o.Report.is_object()) << file << ": nothing was played, so no report";
    }
}

TEST(ReplayOptionsTest, TheRecordedWordsGiveBackEveryOptionThatShapesTheRun)
{
    ParseResult given = ParseCommandLine({"--headless", "--autoplay", "--level", "12", "--levels", "3", "--max-seconds",
                                          "12.345", "--zarvok", "4", "--upgrades", "SPEED=3,POWER", "--ads", "ready",
                                          "--network", "offline", "--seed", "9", "--report", "-", "--size", "800x600"});
    ASSERT_TRUE(given.Ok()) << given.Error;
    ParseResult back = ParseCommandLine(RunShapingArgs(given.Options));
    ASSERT_TRUE(back.Ok()) << back.Error;
    const CommandLine& a = given.Options;
    const CommandLine& b = back.Options;
    EXPECT_EQ(b.Headless, a.Headless);
    EXPECT_EQ(b.Autoplay, a.Autoplay);
    EXPECT_EQ(b.Level, a.Level);
    EXPECT_EQ(b.Levels, a.Levels);
    EXPECT_EQ(b.MaxSeconds, a.MaxSeconds) << "read back exactly";
    EXPECT_EQ(b.Zarvok, a.Zarvok);
    ASSERT_EQ(b.Upgrades.size(), a.Upgrades.size());
    for (size_t i = 0; i < a.Upgrades.size(); ++i)
        EXPECT_TRUE(b.Upgrades[i].Speed == a.Upgrades[i].Speed && b.Upgrades[i].Count == a.Upgrades[i].Count);
    EXPECT_EQ(b.Ads, a.Ads);
    EXPECT_EQ(b.NetworkOnline, a.NetworkOnline);
    // The seed and screen have lines of their own; how to show the run is the replay's choice.
    EXPECT_FALSE(b.Report || b.Size || b.DataDir);
    ParseResult scene = ParseCommandLine(RunShapingArgs(ParseCommandLine({"--scene", "MenuScene"}).Options));
    EXPECT_EQ(scene.Options.Scene, std::optional<std::string>("MenuScene"));

    // A career's words: --levels 1 is one campaign level, no --levels the whole campaign.
    for (const bool one : {true, false}) {
        std::vector<std::string> words{"--autoplay",    "--career", "--days-per-level", "3",
                                       "--arena-every", "2",        "--give-up-after",  "12.5"};
        if (one)
            words.insert(words.end(), {"--levels", "1"});
        ParseResult career = ParseCommandLine(words);
        ASSERT_TRUE(career.Ok()) << career.Error;
        ParseResult again = ParseCommandLine(RunShapingArgs(career.Options));
        ASSERT_TRUE(again.Ok()) << again.Error;
        EXPECT_TRUE(again.Options.Career);
        EXPECT_EQ(again.Options.LevelsGiven, one);
        EXPECT_EQ(again.Options.Levels, 1);
        EXPECT_EQ(again.Options.DaysPerLevel, 3);
        EXPECT_EQ(again.Options.ArenaEvery, 2);
        EXPECT_EQ(again.Options.GiveUpAfter, 12.5);
    }
}

// A window lays its UI out on every frame and a headless run only when
// asked; the same inputs still reach the same state.
TEST_F(ReplayRunTest, AWindowedAutoplayRunOfLevel3ReplaysHeadlessAndWindowedToTheSameState)
{
#if defined(__SANITIZE_ADDRESS__)
    // The X, D-Bus and Mesa libraries keep a few blocks of their own.
    __lsan::ScopedDisabler driverLeaks;
#endif
    zk::test::VirtualDisplay display;
    std::string why;
    if (!display.Start(640, 360, why))
        GTEST_SKIP() << why;
    DrawPicturesOnce();
    Outcome recorded = Record(false, "3", "4", "5");
    ASSERT_EQ(recorded.Code, 0);
    ASSERT_TRUE(recorded.Report.is_object());

    Outcome headless = Replay(true, File("run.zkin"));
    ASSERT_TRUE(headless.Report.is_object());
    EXPECT_EQ(headless.Code, 0);
    EXPECT_EQ(headless.Report["ticks"], recorded.Report["ticks"]);
    EXPECT_EQ(headless.Report["stateHash"], recorded.Report["stateHash"]);

    Outcome windowed = Replay(false, File("run.zkin"));
    ASSERT_TRUE(windowed.Report.is_object());
    EXPECT_EQ(windowed.Code, 0);
    EXPECT_EQ(windowed.Report["stateHash"], recorded.Report["stateHash"]);
}

} // namespace
} // namespace zarvok
