/*
 * Checks that ParseCommandLine turns a list of arguments, without the program's name, into typed
 * options, or into an error that says what is wrong. Good input is checked option by option, some
 * defaults included; bad input and warnings go through tables of argument lists. An error makes
 * Ok() false, while a warning leaves the parse valid.
 */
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
    // A lone dash is taken as the value, though it starts like an option; --headless after
    // --data-dir is not, and leaves that option without its value.
    EXPECT_EQ(r.Options.Report.value(), "-");
    // Fatal, because the lines below index the list. Entries keep the order given: POWER yields
    // Speed false, SPEED yields true.
    ASSERT_EQ(r.Options.Upgrades.size(), 2u);
    EXPECT_FALSE(r.Options.Upgrades[0].Speed);
    EXPECT_TRUE(r.Options.Upgrades[1].Speed);
    // The part after = is that entry's count: SPEED=3 gives 3, while SPEED=0 is refused in the
    // table of bad input.
    auto counted = ParseCommandLine({"--upgrades", "SPEED=3,POWER", "--zarvok", "4"});
    ASSERT_TRUE(counted.Ok()) << counted.Error;
    EXPECT_EQ(counted.Options.Upgrades[0].Count, 3);
    EXPECT_EQ(counted.Options.Zarvok.value(), 4);
    EXPECT_EQ(r.Options.Size->first, 1280);
    EXPECT_FALSE(r.Options.Stats);
    EXPECT_TRUE(ParseCommandLine({"--stats"}).Options.Stats);
}

TEST(CommandLineTest, CareerOptionsAndTheirDefaults)
{
    auto plain = ParseCommandLine({"--autoplay", "--career"});
    ASSERT_TRUE(plain.Ok()) << plain.Error;
    EXPECT_TRUE(plain.Options.Career);
    EXPECT_EQ(plain.Options.DaysPerLevel, 1);
    EXPECT_EQ(plain.Options.ArenaEvery, 5);
    // LevelsGiven tells an absent --levels from a given one, which the number in Levels alone need
    // not show.
    EXPECT_FALSE(plain.Options.LevelsGiven) << "a career without --levels plays to level 60";
    EXPECT_EQ(plain.Options.GiveUpAfter, 600.0);
    auto shaped = ParseCommandLine({"--autoplay", "--career", "--days-per-level", "3", "--arena-every", "2", "--levels", "7",
                                    "--give-up-after", "0"});
    ASSERT_TRUE(shaped.Ok()) << shaped.Error;
    EXPECT_EQ(shaped.Options.DaysPerLevel, 3);
    EXPECT_EQ(shaped.Options.ArenaEvery, 2);
    EXPECT_EQ(shaped.Options.GiveUpAfter, 0.0) << "0: never give up";
    EXPECT_TRUE(shaped.Options.LevelsGiven);
    EXPECT_EQ(shaped.Options.Levels, 7);
    auto recorded = ParseCommandLine({"--autoplay", "--career", "--record", "c.zkin"});
    EXPECT_TRUE(recorded.Ok()) << "a career can be recorded: " << recorded.Error;
}

TEST(CommandLineTest, PressesAreKeptInTheirOrder)
{
    // Repeating --press is legal, unlike --level or --headless, and repeats are not merged: A, B,
    // A stays three presses.
    auto r = ParseCommandLine({"--press", "MenuCanvas/A", "--press", "MenuCanvas/B", "--press", "MenuCanvas/A"});
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(r.Options.Presses, (std::vector<std::string>{"MenuCanvas/A", "MenuCanvas/B", "MenuCanvas/A"}));
}

TEST(CommandLineTest, NetworkIsForcedOnlyWhenAsked)
{
    // There are three states: not asked, online and offline. An empty optional equals neither true
    // nor false, so the two checks below also prove that a value was set.
    EXPECT_FALSE(ParseCommandLine({}).Options.NetworkOnline.has_value());
    EXPECT_EQ(ParseCommandLine({"--network", "online"}).Options.NetworkOnline, true);
    EXPECT_EQ(ParseCommandLine({"--network", "offline"}).Options.NetworkOnline, false);
}

TEST(CommandLineTest, BadInputNamesTheProblem)
{
    struct Case {
        std::vector<std::string> Args;
        // Only a part of the message. A short one such as --seed asks just that the option be
        // named; a longer one also fixes the wording or the rejected value it quotes.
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
        {{"--record"}, "--record needs a value"},
        {{"--record", "a.zkin", "--replay", "b.zkin"}, "--record and --replay cannot be combined"},
        {{"--replay", "b.zkin", "--data-dir", "/tmp/z"}, "--data-dir cannot be combined"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        // Contradictions and repeats: the later one would quietly win.
        {{"--fullscreen", "--windowed"}, "--fullscreen and --windowed cannot be combined"},
        {{"--level", "2", "--level", "3"}, "--level is given twice"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--scene", "Gallery", "--level", "3"}, "--scene and --level cannot be combined"},
        {{"--headless", "--screenshot", "a.png"}, "--headless draws nothing"},
        {{"--headless", "--gles"}, "--headless draws nothing"},
        {{"--screenshot-after", "3"}, "--screenshot-after needs --screenshot"},
        {{"--career"}, "--career is played by the built-in player: it needs --autoplay"},
        {{"--autoplay", "--career", "--level", "3"}, "cannot be combined with --level"},
        {{"--autoplay", "--career", "--zarvok", "3"}, "cannot be combined"},
        {{"--autoplay", "--career", "--replay", "c.zkin"}, "a career's too: --career cannot be combined with it"},
        {{"--autoplay", "--days-per-level", "2"}, "--days-per-level shapes a career: it needs --career"},
        {{"--autoplay", "--career", "--arena-every", "0"}, "--arena-every wants a count of 1 or more, got '0'"},
        {{"--autoplay", "--career", "--days-per-level", "x"}, "--days-per-level wants a count"},
        {{"--autoplay", "--level", "47", "--give-up-after", "60"}, "--give-up-after shapes a career: it needs --career"},
        {{"--autoplay", "--career", "--give-up-after", "-5"}, "--give-up-after wants a number of seconds >= 0"},
    };
    for (auto& c : cases) {
        auto r = ParseCommandLine(c.Args);
        // Both checks are non-fatal, so one failing row does not hide the rest. Args[0] is printed
        // on failure, so a row needs at least one argument.
        EXPECT_FALSE(r.Ok()) << c.Args[0];
        EXPECT_NE(r.Error.find(c.Fragment), std::string::npos) << r.Error;
    }
}

TEST(CommandLineTest, AScreenshotAfterTheRunsEndIsWarnedAboutAtStart)
{
    struct Case {
        std::vector<std::string> Args;
        // True only when the screenshot time lies beyond the run's end: 30 s against 10 s warns,
        // 10 against 10 does not, and without an end or a screenshot there is nothing to compare.
        bool Warned;
    } cases[] = {
        {{"--screenshot", "a.png", "--screenshot-after", "30", "--max-seconds", "10"}, true},
        {{"--screenshot", "a.png", "--screenshot-after", "10", "--max-seconds", "10"}, false}, // the last frame
        {{"--screenshot", "a.png", "--screenshot-after", "30"}, false},                      // no end set
        {{"--max-seconds", "5"}, false},
    };
    for (auto& c : cases) {
        auto r = ParseCommandLine(c.Args);
        ASSERT_TRUE(r.Ok()) << r.Error;
        // Fatal, since Warnings[0] is read next when a warning is expected.
        ASSERT_EQ(r.Warnings.size(), c.Warned ? 1u : 0u) << c.Args.size();
        if (c.Warned) {
            EXPECT_NE(r.Warnings[0].find("past the run's end"), std::string::npos) << r.Warnings[0];
        }
    }
}

TEST(CommandLineTest, VersionVerboseAndGlesAreFlags)
{
    // --version does not cut the parse short: the two flags after it are still read.
    auto r = ParseCommandLine({"--version", "--verbose", "--gles"});
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_TRUE(r.Options.Version);
    EXPECT_TRUE(r.Options.Verbose);
    EXPECT_TRUE(r.Options.Gles);
}

} // namespace
} // namespace zarvok
