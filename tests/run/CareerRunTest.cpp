// Careers played by the built-in player as their own process, from a fresh
// data directory: the menu's rewards and lab between levels, the calendar,
// a replay after a loss, an attempt given up, the three ways a career
// stops, and a recorded career played again.

#include "platform/datetime/LongDate.h"
#include "platform/store/Settings.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game with `all` (the program first), its output into `log`, and
// returns its report from `report`; `content`, when given, stands in for the
// game's content.
nlohmann::json Game(std::vector<std::string> all, const fs::path& report, const fs::path& log,
                    const fs::path& content = {})
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        if (!content.empty())
            setenv("ZARVOK_CONTENT", content.c_str(), 1);
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(98);
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(log);
    return nlohmann::json::parse(ReadFile(report), nullptr, false);
}

// Runs a headless career on `data` (extra options after the usual ones) and
// returns its report.
nlohmann::json Career(const fs::path& data, std::vector<std::string> extra, const fs::path& content = {})
{
    const fs::path report = data.parent_path() / (data.filename().string() + ".json");
    std::vector<std::string> all{ZARVOK_GAME_BINARY, "--headless", "--autoplay", "--career", "--data-dir",
                                 data.string(), "--report", report.string()};
    all.insert(all.end(), extra.begin(), extra.end());
    return Game(all, report, data.string() + ".log", content);
}

// The game's content with level 1's row changed by `edit`: its objective,
// target and bombs, never its city, so the baked navmesh still fits.
fs::path ContentWithLevel1(const fs::path& where, const std::function<void(std::string& row)>& edit)
{
    const fs::path source = ZARVOK_CONTENT_DIR;
    fs::copy(source, where, fs::copy_options::recursive);
    const fs::path table = where / "levels" / "campaign.json";
    std::string text = ReadFile(table);
    const size_t first = text.find("\"Level\": 1,");
    const size_t second = text.find("\"Level\": 2,");
    EXPECT_NE(first, std::string::npos);
    std::string row = text.substr(first, second - first);
    edit(row);
    text.replace(first, second - first, row);
    std::ofstream(table, std::ios::binary | std::ios::trunc) << text;
    return where;
}

// Whatever level 1's own target is.
void SetTarget(std::string& row, int target)
{
    const size_t at = row.find("\"MaxValue\": ");
    ASSERT_NE(at, std::string::npos);
    row.replace(at, row.find(',', at) - at, "\"MaxValue\": " + std::to_string(target));
}

// Level 1 made a level nobody survives: 300 blasts to live through, a bomb
// every half second.
fs::path UnwinnableContent(const fs::path& where)
{
    return ContentWithLevel1(where, [](std::string& row) {
        auto swap = [&row](const std::string& from, const std::string& to) {
            const size_t at = row.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            row.replace(at, from.size(), to);
        };
        swap("\"GameType\": \"KillCitizen\"", "\"GameType\": \"FleeBomb\"");
        SetTarget(row, 300);
        swap("\"Bombs\": {\"MaxSpawn\": 0, \"TimeSpawn\": 0}", "\"Bombs\": {\"MaxSpawn\": 300, \"TimeSpawn\": 0.5}");
    });
}

// Level 1 made a level that never ends: more people to eat than a career
// could find in it, and nothing that kills.
fs::path StalledContent(const fs::path& where)
{
    return ContentWithLevel1(where, [](std::string& row) { SetTarget(row, 100000); });
}

// Three levels from a fresh install: each entry, a day per level, the login
// reward claimed on each new day, meat spent in the lab, and the same career
// again from the same seed.
TEST(CareerRunTest, AShortCareerFromAFreshInstall)
{
    zktest::ScratchDir dir;
    const std::vector<std::string> args{"--levels", "3", "--seed", "7"};
    nlohmann::json r = Career(dir.Path() / "a", args);
    ASSERT_TRUE(r.is_object()) << "no report";
    EXPECT_EQ(r["mode"], "career");
    const auto& career = r["career"];
    ASSERT_EQ(career.size(), 3u) << r.dump();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& e = career[static_cast<size_t>(i)];
        EXPECT_EQ(e["kind"], "campaign");
        EXPECT_EQ(e["level"], i + 1) << "the level the menu deploys, in order";
        EXPECT_EQ(e["attempt"], 1);
        EXPECT_EQ(e["outcome"], "win");
        EXPECT_EQ(e["day"], i + 1) << "one day per level";
        EXPECT_GT(e["seconds"].get<double>(), 5.0);
        EXPECT_GE(e["zarvokLevel"].get<int>(), 1);
        EXPECT_GT(e["meatAfter"].get<int64_t>(), e["meatBefore"].get<int64_t>()) << "a win pays";
    }
    // Level 1 pays more than the first upgrade step's 500 meat: the lab
    // spends it before level 2, and level 2 is played with it (the first
    // zarvok is still the strongest owned then).
    EXPECT_EQ(career[1]["zarvok"], career[0]["zarvok"]);
    EXPECT_GT(career[1]["powerStep"].get<int>() + career[1]["speedStep"].get<int>(),
              career[0]["powerStep"].get<int>() + career[0]["speedStep"].get<int>())
        << "upgraded in the lab";
    EXPECT_LE(std::abs(career[1]["powerStep"].get<int>() - career[1]["speedStep"].get<int>()), 1)
        << "the weaker stat first";
    const auto& totals = r["careerTotals"];
    EXPECT_EQ(totals["stop"], "levels");
    EXPECT_EQ(totals["days"], 4) << "the day after level 3 has begun";
    // The first visit's hand deploys at once; days 2 and 3 each open the
    // menu on a new day, with the reward of day 1 still waiting on day 2.
    EXPECT_EQ(totals["loginClaims"], 3);
    EXPECT_GE(totals["upgradeSteps"].get<int>(), 1);
    EXPECT_EQ(r["popup"], "PopupWin") << "the run ends on the last level's win screen";

    nlohmann::json again = Career(dir.Path() / "b", args);
    ASSERT_TRUE(again.is_object());
    EXPECT_EQ(again["stateHash"], r["stateHash"]);
    EXPECT_EQ(again["career"], r["career"]);
}

// A level that cannot be won is played again (and again) from the menu,
// each time as the next attempt, until --max-seconds ends the career.
TEST(CareerRunTest, ALostLevelIsReplayedUntilTheTimeRunsOut)
{
    zktest::ScratchDir dir;
    const fs::path content = UnwinnableContent(dir.Path() / "content");
    nlohmann::json r = Career(dir.Path() / "data", {"--max-seconds", "100", "--days-per-level", "2"}, content);
    ASSERT_TRUE(r.is_object()) << "no report";
    const auto& career = r["career"];
    ASSERT_GE(career.size(), 3u) << r.dump();
    for (size_t i = 0; i < career.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(career[i]["level"], 1);
        EXPECT_EQ(career[i]["attempt"], static_cast<int>(i) + 1);
        // The last attempt may be the one the time cut short.
        if (i + 1 < career.size() || career[i]["outcome"] != "timeout") {
            EXPECT_EQ(career[i]["outcome"], "lose");
        }
        EXPECT_EQ(career[i]["day"], static_cast<int>(i) / 2 + 1) << "a day every two levels";
    }
    EXPECT_EQ(r["careerTotals"]["stop"], "time");
    EXPECT_NEAR(r["simSeconds"].get<double>(), 100.0, 0.1);
}

// An attempt that cannot end is given up once it has run --give-up-after
// seconds: through the level's pause screen to the menu (its rewards and
// lab, a new day), then the same level again as the next attempt.
TEST(CareerRunTest, AStalledAttemptIsGivenUpAndPlayedAgain)
{
    zktest::ScratchDir dir;
    const fs::path content = StalledContent(dir.Path() / "content");
    const fs::path data = dir.Path() / "data";
    const fs::path file = dir.Path() / "stalled.zkin";
    nlohmann::json r = Career(data, {"--give-up-after", "15", "--max-seconds", "70", "--record", file.string()}, content);
    ASSERT_TRUE(r.is_object()) << "no report";
    const auto& career = r["career"];
    ASSERT_GE(career.size(), 2u) << r.dump();
    int abandoned = 0;
    for (size_t i = 0; i < career.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& e = career[i];
        EXPECT_EQ(e["level"], 1);
        EXPECT_EQ(e["attempt"], static_cast<int>(i) + 1);
        EXPECT_EQ(e["day"], static_cast<int>(i) + 1) << "a given-up attempt moves the calendar as a loss does";
        // The last attempt may be the one the time cut short.
        if (i + 1 == career.size() && e["outcome"] == "timeout")
            continue;
        EXPECT_EQ(e["outcome"], "abandoned");
        const double seconds = e["seconds"].get<double>();
        EXPECT_GE(seconds, 15.0);
        EXPECT_LT(seconds, 15.0 + 3.0) << "two presses after the limit, not a wait for the end";
        EXPECT_EQ(e["meatAfter"], e["meatBefore"]) << "a level left from the pause screen pays nothing";
        ++abandoned;
    }
    EXPECT_GE(abandoned, 2);
    EXPECT_EQ(r["careerTotals"]["abandoned"], abandoned);
    EXPECT_EQ(r["careerTotals"]["stop"], "time");
    // Pressed on the level's own screens: its pause button, then the pause screen's menu button.
    const std::string log = ReadFile(data / "zarvok.log");
    const size_t pause = log.find("autoplay: pressed ButtonPause");
    ASSERT_NE(pause, std::string::npos) << log;
    EXPECT_NE(log.find("autoplay: pressed ButtonMenu", pause), std::string::npos);

    // Recorded, it replays with no pilot to give up: the same attempts, abandoned as they were.
    const fs::path report = dir.Path() / "replayed.json";
    nlohmann::json replayed = Game({ZARVOK_GAME_BINARY, "--headless", "--replay", file.string(), "--report",
                                    report.string()},
                                   report, dir.Path() / "replayed.log", content);
    ASSERT_TRUE(replayed.is_object()) << "no report";
    EXPECT_EQ(replayed["stateHash"], r["stateHash"]);
    EXPECT_EQ(replayed["career"], career);
    EXPECT_EQ(replayed["careerTotals"], r["careerTotals"]);
}

// A career recorded on a data directory whose login reward last advanced on
// a day of its own, then replayed with no bots: the same state, the same
// attempts, and a calendar that started on the recorded day and moved on as
// the recorded one did (the login reward claimed on the new days again).
TEST(CareerRunTest, ARecordedCareerReplaysToTheSameCareerOnTheSameDays)
{
    zktest::ScratchDir dir;
    const fs::path data = dir.Path() / "player";
    fs::create_directories(data);
    ASSERT_TRUE(zk::Settings::Open(data));
    zk::Settings::SetString("LoginReward", zk::LongDate::Format({2031, 6, 10}));
    zk::Settings::Close();
    const fs::path file = dir.Path() / "career.zkin";
    nlohmann::json recorded = Career(data, {"--levels", "2", "--seed", "7", "--record", file.string()});
    ASSERT_TRUE(recorded.is_object()) << "no report";
    ASSERT_EQ(recorded["career"].size(), 2u) << recorded.dump();
    const auto& totals = recorded["careerTotals"];
    EXPECT_EQ(totals["date"], "2031-06-13") << "from the day after the stored one, a day per level";
    EXPECT_EQ(totals["days"], 3);
    // The first visit's hand deploys at once; the second visit, on a new day, claims days 1 and 2.
    EXPECT_EQ(totals["loginClaims"], 2);
    EXPECT_EQ(totals["stop"], "levels");

    const fs::path report = dir.Path() / "replayed.json";
    nlohmann::json replayed = Game({ZARVOK_GAME_BINARY, "--headless", "--replay", file.string(), "--report",
                                    report.string()},
                                   report, dir.Path() / "replayed.log");
    ASSERT_TRUE(replayed.is_object()) << "no report";
    EXPECT_EQ(replayed["mode"], "career");
    EXPECT_EQ(replayed["replay"]["matches"], true);
    EXPECT_EQ(replayed["stateHash"], recorded["stateHash"]);
    EXPECT_EQ(replayed["ticks"], recorded["ticks"]);
    EXPECT_EQ(replayed["career"], recorded["career"]);
    EXPECT_EQ(replayed["careerTotals"], totals);
}

} // namespace
