// A child process saves the record in a loop and is killed with SIGKILL at a
// random moment, over and over on the same store. After every kill the stored
// record must read back whole and be either the last record the child
// reported saved or the one it was writing.

#include "DataTest.h"
#include "kill/KillRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "support/ScratchDir.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

namespace {

using namespace zarvok;

int EnvInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

struct Child {
    pid_t Pid = -1;
    int Out = -1;
};

Child Spawn(const std::string& dataDir)
{
    Child c;
    int fds[2];
    if (pipe(fds) != 0)
        return c;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string path = ZARVOK_SAVE_KILL_CHILD;
    std::string dir = dataDir;
    char* argv[] = {path.data(), dir.data(), nullptr};
    if (posix_spawn(&c.Pid, path.c_str(), &actions, nullptr, argv, environ) != 0)
        c.Pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    c.Out = fds[0];
    return c;
}

// Reads whatever the child wrote; with `waitForLine`, first waits (up to 20 s)
// for one complete line.
void Drain(int fd, std::string& out, bool waitForLine)
{
    char buf[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        bool needLine = waitForLine && out.find('\n') == std::string::npos;
        if (poll(&p, 1, needLine ? 20000 : 0) <= 0)
            return;
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return;
        out.append(buf, static_cast<size_t>(n));
    }
}

int32_t LastSerial(const std::string& out, int32_t fallback)
{
    int32_t last = fallback;
    size_t end = out.rfind('\n');
    if (end == std::string::npos)
        return last;
    size_t start = out.rfind('\n', end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    return static_cast<int32_t>(std::stol(out.substr(start, end - start)));
}

class SaveKillTest : public zktest::DataTest {};

TEST_F(SaveKillTest, StoredRecordIsAlwaysTheOldOrTheNewOne)
{
    const int rounds = EnvInt("ZARVOK_KILL_ROUNDS", 300);
    const int seed = EnvInt("ZARVOK_KILL_SEED", 20240305);
    SCOPED_TRACE("ZARVOK_KILL_SEED=" + std::to_string(seed));
    zk::Rng rng(static_cast<uint64_t>(seed));
    zktest::ScratchDir dir;

    int32_t known = 0; // serial of the record known to be stored
    int landedInLoop = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Child child = Spawn(dir.Path().string());
        ASSERT_GT(child.Pid, 0) << "cannot start " << ZARVOK_SAVE_KILL_CHILD;

        std::string out;
        // Mostly kill inside the save loop; now and then during start-up and recovery.
        const bool early = rng.Range(0, 4) == 0;
        if (!early)
            Drain(child.Out, out, true);
        std::this_thread::sleep_for(std::chrono::microseconds(rng.Range(0, early ? 40000 : 3000)));
        kill(child.Pid, SIGKILL);
        int status = 0;
        waitpid(child.Pid, &status, 0);
        Drain(child.Out, out, false);
        close(child.Out);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended on its own (status " << status << "), output: " << out;

        const int32_t reported = LastSerial(out, known);
        landedInLoop += reported > known;

        zk::LogCapture log;
        ASSERT_TRUE(zk::Settings::Open(dir.Path()));
        const std::string text = Stored();
        zk::Settings::Close();
        ASSERT_TRUE(log.Lines().empty()) << log.Lines().front();

        if (text.empty()) {
            ASSERT_EQ(reported, 0) << "a reported save was lost";
            continue;
        }
        zk::json::ReadReport report;
        const TavConfig stored = JsonUtils::ParserDataFromJsonString<TavConfig>(text, report);
        ASSERT_TRUE(report.Clean()) << report.Problems.front();
        ASSERT_TRUE(stored.GameData);
        const int32_t serial = stored.GameData->IoTotalPlay;
        ASSERT_TRUE(serial == reported || serial == reported + 1)
            << "stored " << serial << " after the child reported " << reported;
        ASSERT_EQ(text, JsonUtils::ExportDataString(zktest::KillRecord(serial)));
        known = serial;
    }
    EXPECT_GT(landedInLoop, rounds / 2) << "most kills should land while saving";
}

} // namespace
