// The console shows the lines at or above its level while the sinks (the
// log file among them) get every line; the file keeps the previous run's log.

#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using namespace zk;

std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the console (stderr) shows while `fn` logs.
template <class Fn>
std::string Console(Fn fn, const zktest::ScratchDir& dir)
{
    const std::string path = (dir.Path() / "stderr.txt").string();
    std::fflush(stderr);
    const int saved = dup(2);
    std::FILE* f = std::fopen(path.c_str(), "w");
    dup2(fileno(f), 2);
    fn();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(f);
    return ReadAll(path);
}

void OneOfEach()
{
    Log::Info("an info line");
    Log::Notice("a notice line");
    Log::Warning("a warning line");
    Log::Error("an error line");
}

TEST(LogFile, TheConsoleFiltersByLevelAndTheFileKeepsEverything)
{
    zktest::ScratchDir dir;
    const auto path = dir.Path() / "zarvok.log";
    LogFile file;
    std::string why;
    ASSERT_TRUE(file.Open(path, why)) << why;
    const LogLevel before = Log::ConsoleLevel();
    Log::SetConsoleLevel(LogLevel::Notice);
    const std::string console = Console(OneOfEach, dir);
    Log::SetConsoleLevel(before);
    EXPECT_EQ(console, "a notice line\n[warn] a warning line\n[error] an error line\n");
    file.Close();
    Log::Info("after closing"); // no longer written
    EXPECT_EQ(ReadAll(path), "[info] an info line\n[notice] a notice line\n[warn] a warning line\n"
                             "[error] an error line\n");

    // The next run starts a fresh file and keeps this one beside it.
    ASSERT_TRUE(file.Open(path, why)) << why;
    Log::Info("second run");
    file.Close();
    EXPECT_EQ(ReadAll(path), "[info] second run\n");
    auto previous = path;
    previous += ".1";
    EXPECT_NE(ReadAll(previous).find("an error line"), std::string::npos);
}

TEST(LogFile, AnUnwritableFileSaysWhy)
{
    zktest::ScratchDir dir;
    LogFile file;
    std::string why;
    EXPECT_FALSE(file.Open(dir.Path() / "missing" / "zarvok.log", why));
    EXPECT_NE(why.find("missing/zarvok.log"), std::string::npos) << why;
    EXPECT_FALSE(file.IsOpen());
}

} // namespace
