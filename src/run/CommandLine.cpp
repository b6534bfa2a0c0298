/*
 * Turns the argument list into a CommandLine, or into one error message that says what was wrong.
 * ParseCommandLine first walks the arguments once, checking each value on its own and stopping at
 * the first error; only then does it compare options with each other, since their order on the
 * line is free. A last step adds warnings for input that is accepted. Options may be partly filled
 * when Error is set, so callers must test Ok() first. The usage and version texts are built here
 * too.
 */
#include "run/CommandLine.h"

#include "vocab/Constants.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace zarvok {
namespace {

// Accepts the text only if all of it is one number: 12x stops before the x, so ptr != end and it
// is refused, as are empty text, leading spaces and a plus sign. A value too large for T fails
// through ec. On failure out may already be changed, to 12 in this example.
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Exponents are accepted, so 1e3 is 1000 seconds, and 0 is valid. As with ParseNumber, out may
// hold the refused value when this returns false.
bool ParseSeconds(const std::string& text, double& out)
{
    // from_chars for double is fine on g++ 12; reject NaN and infinities.
    if (!ParseNumber(text, out) || !std::isfinite(out) || out < 0.0)
        return false;
    return true;
}

// "POWER,SPEED=2": each step once or the given number of times (1..9).
bool ParseUpgrades(const std::string& text, std::vector<CommandLine::UpgradeStep>& out, std::string& bad);

// Empty items are dropped: POWER,,SPEED gives two items, and an empty text gives none.
std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ','))
        if (!item.empty())
            out.push_back(item);
    return out;
}

// Steps are appended to out in the order written. On failure bad holds the whole item for the
// error message, and out keeps the steps before it.
bool ParseUpgrades(const std::string& text, std::vector<CommandLine::UpgradeStep>& out, std::string& bad)
{
    for (const std::string& item : SplitList(text)) {
        CommandLine::UpgradeStep step;
        std::string kind = item;
        if (size_t eq = item.find('='); eq != std::string::npos) {
            // POWER=3 splits into kind POWER and Count 3. An item without = keeps the default
            // Count of 1, while POWER= fails because the number is empty, and POWER=10 because it
            // is over 9.
            kind = item.substr(0, eq);
            if (!ParseNumber(item.substr(eq + 1), step.Count) || step.Count < 1 || step.Count > 9) {
                bad = item;
                return false;
            }
        }
        if (kind == "POWER")
            step.Speed = false;
        else if (kind == "SPEED")
            step.Speed = true;
        else {
            bad = item;
            return false;
        }
        out.push_back(step);
    }
    return true;
}

} // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args)
{
    ParseResult r;
    CommandLine& o = r.Options;
    // Besides catching repeats, this tells later that an option was given at all, which fields
    // with a default such as DaysPerLevel or ScreenshotAfter cannot show.
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A second --level (or any other option) would quietly win over the first;
        // --press alone is a list, one press per use.
        if (a.rfind("--", 0) == 0 && a != "--press" && !seen.insert(a).second) {
            // insert gives false in second when the text is already in the set. -h does not start
            // with two dashes, so it is not tracked and may be repeated.
            r.Error = a + " is given twice";
            break;
        }
        // Fetches the argument after the option. One that starts with two dashes counts as the
        // next option, so --seed --verbose reports a missing value, while -5 is passed on and left
        // to the number checks.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                r.Error = a + " needs a value";
                return false;
            }
            // Moving i here makes the loop skip the value. a is bound to the option's own element,
            // so later messages still name the option.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.Help = true;
        } else if (a == "--version") {
            o.Version = true;
        } else if (a == "--verbose") {
            o.Verbose = true;
        } else if (a == "--gles") {
            o.Gles = true;
        } else if (a == "--headless") {
            o.Headless = true;
        } else if (a == "--autoplay") {
            o.Autoplay = true;
        } else if (a == "--fullscreen") {
            o.Fullscreen = true;
        } else if (a == "--windowed") {
            o.Windowed = true;
        } else if (a == "--stats") {
            o.Stats = true;
        } else if (a == "--career") {
            o.Career = true;
        } else if (a == "--days-per-level" || a == "--arena-every") {
            if (!value(v))
                break;
            int& n = a == "--arena-every" ? o.ArenaEvery : o.DaysPerLevel;
            if (!ParseNumber(v, n) || n < 1) {
                r.Error = a + " wants a count of 1 or more, got '" + v + "'";
                break;
            }
        } else if (a == "--seed") {
            if (!value(v))
                break;
            // Seed is unsigned, and from_chars takes no minus sign for unsigned types, so -1 fails
            // here without a range test.
            if (!ParseNumber(v, o.Seed)) {
                r.Error = "--seed wants a whole number >= 0, got '" + v + "'";
                break;
            }
        } else if (a == "--data-dir") {
            if (!value(v))
                break;
            o.DataDir = v;
        } else if (a == "--max-seconds") {
            if (!value(v))
                break;
            // Parsed into a local first, so that MaxSeconds has a value only when a valid one was
            // given.
            double s = 0;
            if (!ParseSeconds(v, s)) {
                r.Error = "--max-seconds wants a number of seconds >= 0, got '" + v + "'";
                break;
            }
            o.MaxSeconds = s;
        } else if (a == "--give-up-after") {
            if (!value(v))
                break;
            if (!ParseSeconds(v, o.GiveUpAfter)) {
                r.Error = "--give-up-after wants a number of seconds >= 0 (0: never), got '" + v + "'";
                break;
            }
        } else if (a == "--scene") {
            if (!value(v))
                break;
            o.Scene = v;
        } else if (a == "--level") {
            if (!value(v))
                break;
            int n = 0;
            if (!ParseNumber(v, n) || n < 1 || n > Constants::MaxLevel) {
                r.Error = "--level wants a campaign level from 1 to " + std::to_string(Constants::MaxLevel) + ", got '" + v + "'";
                break;
            }
            o.Level = n;
        } else if (a == "--arena") {
            if (!value(v))
                break;
            int n = 0;
            if (!ParseNumber(v, n) || n < 1) {
                r.Error = "--arena wants an arena map id (1 or more), got '" + v + "'";
                break;
            }
            o.Arena = n;
        } else if (a == "--levels") {
            if (!value(v))
                break;
            if (!ParseNumber(v, o.Levels) || o.Levels < 1) {
                r.Error = "--levels wants a count of 1 or more, got '" + v + "'";
                break;
            }
            // Levels is 1 by default, so only this flag tells --levels 1 from no --levels.
            o.LevelsGiven = true;
        } else if (a == "--report") {
            if (!value(v)) // "-" (standard output) is accepted: it does not start with "--"
                break;
            o.Report = v;
        } else if (a == "--upgrades") {
            if (!value(v))
                break;
            std::string bad;
            o.Upgrades.clear();
            if (!ParseUpgrades(v, o.Upgrades, bad)) {
                r.Error = "--upgrades wants POWER or SPEED, each optionally =N (1-9), got '" + bad + "'";
                break;
            }
        } else if (a == "--zarvok") {
            if (!value(v))
                break;
            int id = 0;
            if (!ParseNumber(v, id) || id < 0 || id > 15) {
                r.Error = "--zarvok wants a roster id from 0 to 15, got '" + v + "'";
                break;
            }
            o.Zarvok = id;
        } else if (a == "--ads") {
            if (!value(v))
                break;
            if (v != "ready" && v != "none" && v != "fail") {
                r.Error = "--ads wants ready, none or fail, got '" + v + "'";
                break;
            }
            o.Ads = v;
        } else if (a == "--network") {
            if (!value(v))
                break;
            if (v != "online" && v != "offline") {
                r.Error = "--network wants online or offline, got '" + v + "'";
                break;
            }
            // v is one of the two words by now, so false can only mean offline; without the option
            // the field stays empty.
            o.NetworkOnline = v == "online";
        } else if (a == "--size") {
            if (!value(v))
                break;
            size_t x = v.find('x');
            int w = 0, h = 0;
            // For 1280x720, x is 4 and the parts are 1280 and 720. The npos test must come first,
            // since without an x substr(0, npos) would take the whole text and x + 1 would wrap to
            // 0. A second x, as in 1280x720x2, fails because 720x2 is not a number.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < 320 || h < 200 || w > 16384 || h > 16384) {
                r.Error = "--size wants WIDTHxHEIGHT (at least 320x200), got '" + v + "'";
                break;
            }
            o.Size = std::make_pair(w, h);
        } else if (a == "--screenshot") {
            if (!value(v))
                break;
            o.Screenshot = v;
        } else if (a == "--screenshot-after") {
            if (!value(v))
                break;
            if (!ParseSeconds(v, o.ScreenshotAfter)) {
                r.Error = "--screenshot-after wants a number of seconds >= 0, got '" + v + "'";
                break;
            }
        } else if (a == "--press") {
            if (!value(v))
                break;
            o.Presses.push_back(v);
        } else if (a == "--record") {
            if (!value(v))
                break;
            o.Record = v;
        } else if (a == "--replay") {
            if (!value(v))
                break;
            o.Replay = v;
        } else {
            r.Error = "unknown option '" + a + "'";
            break;
        }
        if (!r.Error.empty())
            break;
    }
    // Combinations are judged only over a fully read line, so a bad value is reported before a
    // conflict.
    if (!r.Ok())
        return r;
    // Only the first matching rule is reported, so the order decides the message: --career with
    // --replay but no --autoplay is told about --autoplay. The optionals are tested for having a
    // value, so --zarvok 0 conflicts with --career like any other id. Options with defaults are
    // looked up in seen instead, so --days-per-level 1 without --career is refused though it
    // equals the default.
    if (o.Level && o.Arena)
        r.Error = "--level and --arena cannot be combined";
    else if (o.Fullscreen && o.Windowed)
        r.Error = "--fullscreen and --windowed cannot be combined";
    else if (o.Scene && (o.Level || o.Arena))
        r.Error = std::string("--scene and ") + (o.Level ? "--level" : "--arena") + " cannot be combined";
    else if (o.Headless && (o.Fullscreen || o.Windowed || o.Gles || o.Screenshot))
        r.Error = "--headless draws nothing: it cannot be combined with window or screenshot options";
    else if (seen.count("--screenshot-after") && !o.Screenshot)
        r.Error = "--screenshot-after needs --screenshot FILE";
    else if (o.Record && o.Replay)
        r.Error = "--record and --replay cannot be combined";
    else if (o.Career && !o.Autoplay)
        r.Error = "--career is played by the built-in player: it needs --autoplay";
    else if (o.Career && (o.Level || o.Arena || o.Scene || o.Zarvok || !o.Upgrades.empty()))
        r.Error = "--career starts from the splash with the player's own progress: it cannot be combined with "
                  "--level, --arena, --scene, --zarvok or --upgrades";
    else if (!o.Career && (seen.count("--days-per-level") || seen.count("--arena-every") ||
                           seen.count("--give-up-after")))
        r.Error = std::string(seen.count("--days-per-level") ? "--days-per-level"
                              : seen.count("--arena-every")  ? "--arena-every"
                                                             : "--give-up-after") +
                  " shapes a career: it needs --career";
    else if (o.Career && o.Replay)
        r.Error = "--replay plays the recorded run with its own options, a career's too: --career cannot be "
                  "combined with it";
    else if (o.Replay && o.DataDir)
        r.Error = "--replay plays in a scratch data folder of its own; --data-dir cannot be combined with it";
    if (!r.Ok())
        return r;
    // A time equal to the end gives no warning: 5 against --max-seconds 5 passes, 10 against 5
    // warns. Without --max-seconds there is no end to compare with.
    if (o.Screenshot && o.MaxSeconds && o.ScreenshotAfter > *o.MaxSeconds) {
        std::ostringstream w;
        w << "--screenshot-after " << o.ScreenshotAfter << " is past the run's end (--max-seconds " << *o.MaxSeconds
          << "): no screenshot will be written";
        r.Warnings.push_back(w.str());
    }
    return r;
}

// The limits and defaults in this text are written by hand: levels 1-60 stand beside
// Constants::MaxLevel, ids 0-15 and counts 1-9 beside the checks above, and 1, 5 and 600 beside
// the initial values in CommandLine. A change to one of these has to be made here as well.
std::string UsageText()
{
    return "Usage: zarvok [options]\n"
           "\n"
           "  --help                 show this text\n"
           "  --version              show the version\n"
           "  --verbose              show information lines on the console too (they always go to the log file)\n"
           "  --headless             run without a window or audio device, as fast as possible\n"
           "  --seed S               seed of the game's randomness (default 1)\n"
           "  --data-dir DIR         where saves and settings live (default: the user's data folder)\n"
           "  --max-seconds T        stop after T simulated seconds\n"
           "  --scene NAME           start in scene NAME\n"
           "  --level N              start campaign level N (1-60); without it a window starts at the menu\n"
           "  --arena MAP            play a match on arena map MAP (1 or 2) against nine rivals\n"
           "  --levels K             with --autoplay, play K levels in a row (next after a win, replay after a loss)\n"
           "  --autoplay             a built-in bot plays\n"
           "  --career               with --autoplay, play the whole game from the splash as a player would:\n"
           "                         login rewards, quests, the lab, the campaign in order, arena matches;\n"
           "                         ends after level 60's win, --levels K campaign levels or --max-seconds\n"
           "  --days-per-level D     in a career, a calendar day passes every D campaign levels (default 1)\n"
           "  --arena-every K        in a career, an arena match every K campaign levels once it opens (default 5)\n"
           "  --give-up-after T      in a career, give up a campaign attempt after T simulated seconds, or at once\n"
           "                         when its rivals left are fewer than the kills still needed: the pause screen,\n"
           "                         the menu, then the same level again (default 600; 0: never give up)\n"
           "  --zarvok ID            own and equip roster zarvok ID (0-15) for this run\n"
           "  --upgrades LIST        upgrade steps for the equipped zarvok, e.g. POWER=3,SPEED\n"
           "  --report FILE          write a JSON report at exit (- for standard output)\n"
           "  --ads ready|none|fail  how the local ad service behaves\n"
           "  --network online|offline\n"
           "                         what the internet check answers (default: the system's routes)\n"
           "  --fullscreen, --windowed, --size WxH   window mode\n"
           "  --gles                 draw with OpenGL ES 3.0, as on phones\n"
           "  --screenshot FILE      write a PNG screenshot and exit\n"
           "  --screenshot-after T   ... after T seconds of play\n"
           "  --stats                show the frame statistics (F3) from the start\n"
           "  --press PATH           press the button at PATH (e.g. MenuCanvas/ButtonNext), repeatable:\n"
           "                         in order, one every 0.5 s from 1 s on (to show a screen)\n"
           "  --record FILE          write the run's inputs to FILE, to replay it (a career's too)\n"
           "  --replay FILE          play a recorded run again (headless or windowed), same seed and options\n";
}

std::string VersionText()
{
#ifdef ZARVOK_VERSION
    // ZARVOK_VERSION has to expand to text, such as a quoted literal, for this to compile.
    return std::string("zarvok ") + ZARVOK_VERSION;
#else
    // A build that does not define ZARVOK_VERSION still answers --version with this text.
    return "zarvok (unversioned)";
#endif
}

} // namespace zarvok
