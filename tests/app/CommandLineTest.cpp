/*
 * Feeds argument lists to ParseCommandLine and checks either the filled Options or the Error text.
 * One valid list covers many flags at once; the bad lists each have to fail with a message that
 * names the problem.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

TEST(CommandLineTest, ParsesTheRunnerFlags)
{
    auto r = ParseCommandLine({"--headless", "--seed", "42", "--data-dir", "/tmp/z", "--max-seconds", "12.5",
                               "--level", "7", "--report", "-", "--upgrades", "POWER,SPEED", "--size", "1280x720"});
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_TRUE(r.Options.Headless);
    EXPECT_EQ(r.Options.Seed, 42u);
    EXPECT_EQ(r.Options.DataDir.value(), "/tmp/z");
    EXPECT_DOUBLE_EQ(r.Options.MaxSeconds.value(), 12.5);
    EXPECT_EQ(r.Options.Level.value(), 7);
    EXPECT_EQ(r.Options.Report.value(), "-");
    // One comma-separated argument becomes a list in the order given.
    EXPECT_EQ(r.Options.Upgrades, (std::vector<std::string>{"POWER", "SPEED"}));
    EXPECT_EQ(r.Options.Size->first, 1280);
}

TEST(CommandLineTest, BadInputNamesTheProblem)
{
    // "nan" needs its own row because it compares false with any bound, so a plain "below zero"
    // check would miss it. The last row shows that a flag is not taken as a value, though a lone
    // "-" is accepted for --report.
    struct Case {
        std::vector<std::string> Args;
        const char* Fragment;
    } cases[] = {
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed"},
        {{"--max-seconds", "nan"}, "--max-seconds"},
        {{"--max-seconds", "-1"}, "--max-seconds"},
        {{"--level", "61"}, "1 to 60"},
        {{"--level", "3x"}, "--level"},
        {{"--size", "10x10"}, "--size"},
        {{"--ads", "maybe"}, "--ads"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--level", "2", "--arena", "1"}, "cannot be combined"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
    };
    for (auto& c : cases) {
        auto r = ParseCommandLine(c.Args);
        EXPECT_FALSE(r.Ok()) << c.Args[0];
        EXPECT_NE(r.Error.find(c.Fragment), std::string::npos) << r.Error;
    }
}

} // namespace
} // namespace zarvok
