// The game as its own process, as a player or a script starts it: a second
// copy on the same data directory, Ctrl-C and SIGTERM, exits that say what
// went wrong, a disk too small for a growing journal, a store that can only
// be read.

#include "support/InChild.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the game binary as a child process and judges it from outside, by its exit status, its log
// and its JSON report. Start forks and executes the game, Wait turns the child's end into one
// number, and Report parses what the run left behind. Tests that signal a running game, or start a
// second beside it, first wait for settings.db, the sign that the child has reached its store.
// Limits are applied between fork and exec, so the test process keeps its own rights, file size
// limit and environment.
struct Limits {
    long FileBytes = -1;      // RLIMIT_FSIZE, as on a small disk
    bool Unprivileged = false; // permission bits count even for root
    // The GL and font libraries of a window keep allocations to the end;
    // the sanitizer build would count them as the game's leaks.
    bool Window = false;
};

// Starts the game with `args`; its output goes to `log`.
pid_t Start(const std::vector<std::string>& args, const fs::path& log, const Limits& limits = {})
{
    std::vector<std::string> all{ZARVOK_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    // Empties the buffers of every output stream, so the child does not inherit a copy of pending
    // test output that could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Opened before the limits below, so the log is created with the test's own rights even
        // when the child then gives them up. O_TRUNC leaves only the latest run in a log path used
        // again.
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        if (limits.FileBytes >= 0) {
            // By default SIGXFSZ kills a process that writes past the limit. Ignored, it lets the
            // write fail with an error, as on a full disk, and an ignored signal stays ignored
            // across execv.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit r{static_cast<rlim_t>(limits.FileBytes), static_cast<rlim_t>(limits.FileBytes)};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        if (limits.Unprivileged && !zktest::BecomeUnprivileged())
            _exit(97);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (limits.Window)
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        std::vector<char*> argv;
        // By reference, since argv keeps pointers into the strings of `all`; a copy made in the
        // loop would leave them dangling.
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. 98, like 97 above, differs from every status the tests
        // expect, and _exit skips the exit handlers copied from the test process.
        _exit(98);
    }
    return pid;
}

// Returns the exit status, 128 plus the signal number for a killed child, or -1 when waitpid
// fails. A game that catches SIGTERM and exits with 143 looks the same here as one killed by it,
// so tests also read the signal from the report.
int Wait(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A file that cannot be opened gives an empty string, so this can be used in failure messages.
std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parses without exceptions: a missing or broken report becomes a discarded value, for which
// is_object() is false.
nlohmann::json Report(const fs::path& p)
{
    return nlohmann::json::parse(ReadFile(p), nullptr, false);
}

// Tells only that the path exists, not that its content is complete.
bool WaitFor(const fs::path& p, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(p))
        if (std::chrono::steady_clock::now() > end)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return true;
}

std::vector<std::string> Campaign(const fs::path& data, const fs::path& report, const char* levels = "5")
{
    return {"--headless", "--autoplay", "--levels", levels, "--data-dir", data.string(), "--report", report.string()};
}

TEST(GameProcessTest, ASecondCopyOnTheSameDataDirectoryIsRefusedAndTheFirstGoesOn)
{
    zktest::ScratchDir dir;
    const fs::path data = dir / "data";
    // The first copy plays for long enough to meet the second.
    auto first = Campaign(data, dir / "first.json", "60");
    first.insert(first.end(), {"--max-seconds", "100000"});
    const pid_t a = Start(first, dir / "first.log");
    // Without this wait the two copies would race for the directory, and the second could be the
    // one to get it.
    ASSERT_TRUE(WaitFor(data / "settings.db")) << ReadFile(dir / "first.log");

    const pid_t b = Start(Campaign(data, dir / "second.json"), dir / "second.log");
    EXPECT_EQ(Wait(b), 3);
    const std::string said = ReadFile(dir / "second.log");
    EXPECT_NE(said.find("another copy of the game is using the data directory " + data.string()), std::string::npos)
        << said;
    EXPECT_FALSE(fs::exists(dir / "second.json")) << "the second copy did nothing";

    // SIGTERM ends the first one cleanly: report written, 128 + 15.
    kill(a, SIGTERM);
    EXPECT_EQ(Wait(a), 143);
    const nlohmann::json report = Report(dir / "first.json");
    ASSERT_TRUE(report.is_object()) << ReadFile(dir / "first.log");
    EXPECT_EQ(report["signal"], SIGTERM);
    EXPECT_EQ(report["saveErrors"], 0);

    // Once it has gone, the directory is free again.
    const pid_t c = Start(Campaign(data, dir / "third.json", "1"), dir / "third.log");
    EXPECT_EQ(Wait(c), 0) << ReadFile(dir / "third.log");
}

TEST(GameProcessTest, ASignalDuringARunWritesTheReportAndExits128PlusIt)
{
    struct Case {
        const char* What;
        bool Headless;
        int Signal;
    } cases[] = {{"Ctrl-C, headless", true, SIGINT}, {"SIGTERM, in a window", false, SIGTERM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        zktest::ScratchDir dir;
        std::vector<std::string> args{"--level", "1", "--autoplay", "--max-seconds", "100000", "--data-dir",
                                      (dir / "data").string(), "--report", (dir / "r.json").string()};
        if (c.Headless)
            args.push_back("--headless");
        Limits limits;
        // The leak check stays on for the headless case.
        limits.Window = !c.Headless;
        const pid_t pid = Start(args, dir / "log", limits);
        ASSERT_TRUE(WaitFor(dir / "data" / "settings.db"));
        kill(pid, c.Signal);
        // 130 for SIGINT, 143 for SIGTERM.
        EXPECT_EQ(Wait(pid), 128 + c.Signal) << ReadFile(dir / "log");
        const nlohmann::json report = Report(dir / "r.json");
        ASSERT_TRUE(report.is_object()) << ReadFile(dir / "log");
        EXPECT_EQ(report["signal"], c.Signal);
        EXPECT_EQ(report["mode"], "campaign");
    }
}

TEST(GameProcessTest, ExitsSayWhatWentWrong)
{
    zktest::ScratchDir dir;
    struct Case {
        const char* What;
        std::vector<std::string> Args;
        int Exit;
    } cases[] = {
        {"a scene that does not exist",
         {"--headless", "--scene", "NoSuchScene", "--data-dir", (dir / "a").string(), "--report", (dir / "a.json").string()},
         2},
        {"a report that cannot be written",
         {"--headless", "--level", "1", "--max-seconds", "1", "--data-dir", (dir / "b").string(), "--report",
          (dir / "missing" / "r.json").string()},
         4},
        {"a run that works", {"--headless", "--level", "1", "--max-seconds", "1", "--data-dir", (dir / "c").string()}, 0},
    };
    for (const Case& c : cases) {
        // The cases share one log path, which works because each child is waited for before the
        // next starts.
        const pid_t pid = Start(c.Args, dir / "log");
        EXPECT_EQ(Wait(pid), c.Exit) << c.What << "\n" << ReadFile(dir / "log");
    }
}

TEST(GameProcessTest, EveryWinIsStoredWhenNoFileMayGrowPast200KB)
{
    zktest::ScratchDir dir;
    Limits small;
    // The limit is 204800 bytes for each file by itself, not for all of them together.
    small.FileBytes = 200 * 1024;
    const pid_t pid = Start(Campaign(dir / "data", dir / "r.json"), dir / "log", small);
    ASSERT_EQ(Wait(pid), 0) << ReadFile(dir / "log");
    const nlohmann::json report = Report(dir / "r.json");
    EXPECT_EQ(report["saveErrors"], 0);
    int64_t paid = 0;
    for (const auto& level : report["levels"]) {
        EXPECT_EQ(level["outcome"], "win");
        // The pay of one win: 40 eaten on level 3 give 40 + 300 + 400 = 740.
        paid += level["totalEnemy"].get<int64_t>() + level["level"].get<int64_t>() * 100 + 400;
    }
    EXPECT_EQ(report["meatAfter"], paid) << "what the store holds is every win";
}

TEST(GameProcessTest, AStoreThatCanOnlyBeReadStillLoadsTheProgress)
{
    zktest::ScratchDir dir;
    const fs::path data = dir / "data";
    ASSERT_EQ(Wait(Start(Campaign(data, dir / "first.json", "2"), dir / "log")), 0) << ReadFile(dir / "log");
    const int64_t earned = Report(dir / "first.json")["meatAfter"];
    ASSERT_GT(earned, 0);

    // The folder and its files can be read by anyone, written by no one;
    // the report goes elsewhere.
    const fs::path out = dir / "out";
    fs::create_directories(out);
    // The child writes its report here after giving up its rights, so the folder must be open to
    // other users.
    fs::permissions(out, fs::perms::all);
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    for (const auto& e : fs::directory_iterator(data))
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::others_read);
    // Without write permission on the folder no new file can be made beside the store either; read
    // and execute still let the child list it and open what is there.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    Limits reader;
    reader.Unprivileged = true;
    const int rc = Wait(Start(Campaign(data, out / "second.json", "1"), out / "log", reader));
    // Restored before the assertion, which may end the test early, so that the files can be
    // deleted again.
    fs::permissions(data, fs::perms::owner_all);
    ASSERT_EQ(rc, 0) << ReadFile(out / "log");
    const nlohmann::json report = Report(out / "second.json");
    EXPECT_EQ(report["meatBefore"], earned) << "the stored progress is loaded";
    EXPECT_EQ(report["meatAfter"], earned) << "nothing unsaved is reported as stored";
    EXPECT_GT(report["saveErrors"].get<int>(), 0);
    const std::string log = ReadFile(out / "log");
    EXPECT_NE(log.find("progress cannot be saved"), std::string::npos) << log;
}

} // namespace
