#pragma once
// The game's command line. Every run (a player's, a test's, a benchmark's)
// goes through these options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvok {

struct CommandLine {
    bool Headless = false;
    bool Help = false;
    bool Version = false; // --version: print "zarvok X.Y.Z" and exit
    bool Verbose = false; // information lines on the console too, not only in the log file
    bool Gles = false;    // ask for OpenGL ES 3.0, the phones' dialect
    uint64_t Seed = 1;
    std::optional<std::string> DataDir;
    std::optional<double> MaxSeconds; // simulated seconds
    std::optional<std::string> Scene; // start in this scene instead of the first one
    std::optional<int> Level;         // campaign level 1..60
    std::optional<int> Arena;         // arena map id
    bool Autoplay = false;
    std::optional<std::string> Report; // file, or "-" for standard output
    // Upgrade steps for the equipped zarvok, in order: POWER or SPEED, each
    // optionally with a count ("POWER=3").
    struct UpgradeStep {
        bool Speed = false;
        int Count = 1;
    };
    std::vector<UpgradeStep> Upgrades;
    std::optional<int> Zarvok; // roster id to own and equip for this run
    int Levels = 1;
    bool LevelsGiven = false; // --levels was on the command line
    // --career (with --autoplay): the whole game from the splash, through the
    // menu's rewards, lab and deploy; a calendar day passes every
    // DaysPerLevel campaign levels played, an arena match every ArenaEvery.
    bool Career = false;
    int DaysPerLevel = 1;
    int ArenaEvery = 5;
    // Simulated seconds of one campaign attempt after which the career's
    // player gives it up through the pause screen (0: never).
    double GiveUpAfter = 600.0;
    std::optional<std::string> Ads; // ready | none | fail
    // --network online|offline: the internet check's answer, forced (tests,
    // demos); unset, the desktop's routing tables decide.
    std::optional<bool> NetworkOnline;
    bool Fullscreen = false;
    bool Windowed = false;
    std::optional<std::pair<int, int>> Size;
    std::optional<std::string> Screenshot;
    double ScreenshotAfter = 0.0;
    bool Stats = false; // the F3 frame statistics from the start
    // Buttons to press by path, in order, once the first scene is up.
    std::vector<std::string> Presses;
    // --record FILE: write the run's inputs there; --replay FILE: play a
    // recording again (its options replace the run-shaping ones given here).
    std::optional<std::string> Record;
    std::optional<std::string> Replay;
};

struct ParseResult {
    CommandLine Options;
    std::string Error; // empty on success
    // Accepted, but probably not what was meant (a screenshot time past the run's end).
    std::vector<std::string> Warnings;
    bool Ok() const { return Error.empty(); }
};

// Each option at most once; options that contradict each other are refused.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// "zarvok 0.1.0"
std::string VersionText();

} // namespace zarvok
