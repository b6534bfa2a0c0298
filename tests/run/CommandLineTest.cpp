#include "run/CommandLine.h"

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
    ASSERT_EQ(r.Options.Upgrades.size(), 2u);
    EXPECT_FALSE(r.Options.Upgrades[0].Speed);
    EXPECT_TRUE(r.Options.Upgrades[1].Speed);
    auto counted = ParseCommandLine({"--upgrades", "SPEED=3,POWER", "--zarvok", "4"});
    ASSERT_TRUE(counted.Ok()) << counted.Error;
    EXPECT_EQ(counted.Options.Upgrades[0].Count, 3);
    EXPECT_EQ(counted.Options.Zarvok.value(), 4);
    EXPECT_EQ(r.Options.Size->first, 1280);
    EXPECT_FALSE(r.Options.Stats);
    EXPECT_TRUE(ParseCommandLine({"--stats"}).Options.Stats);
}

TEST(CommandLineTest, NetworkIsForcedOnlyWhenAsked)
{
    EXPECT_FALSE(ParseCommandLine({}).Options.NetworkOnline.has_value());
    EXPECT_EQ(ParseCommandLine({"--network", "online"}).Options.NetworkOnline, true);
    EXPECT_EQ(ParseCommandLine({"--network", "offline"}).Options.NetworkOnline, false);
}

TEST(CommandLineTest, BadInputNamesTheProblem)
{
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
        {{"--network", "ONLINE"}, "--network wants online or offline, got 'ONLINE'"},
        {{"--network"}, "--network needs a value"},
        {{"--upgrades", "POWER,JUMP"}, "'JUMP'"},
        {{"--upgrades", "SPEED=0"}, "'SPEED=0'"},
        {{"--zarvok", "16"}, "--zarvok"},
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
