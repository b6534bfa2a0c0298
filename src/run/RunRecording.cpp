/*
 * Turns a live run into a recording, and a recording back into a run whose end can be compared.
 * For a replay, LoadReplay rebuilds the options, TakeProgress fills the store, Begin hands the
 * inputs to the player and End compares tick count and state hash. For a recording, TakeProgress
 * has to run before Begin, which copies the gathered settings into the header beside the words
 * from RunShapingArgs. _replay selects the path in each step, and a run with neither option passes
 * through them unchanged.
 */
#include "run/RunRecording.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/store/Settings.h"
#include "vocab/SettingKeys.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace zarvok {
namespace {

std::string Hex(uint64_t v)
{
    // Sixteen digits hold any 64-bit value. to_chars adds no terminator, so the end pointer it
    // returns sets the length: 255 gives "ff", without leading zeros.
    char text[17];
    auto r = std::to_chars(text, text + sizeof text, v, 16);
    return std::string(text, r.ptr);
}

std::string Seconds(double s)
{
    char text[32];
    auto r = std::to_chars(text, text + sizeof text, s); // shortest text that reads back the same
    return std::string(text, r.ptr);
}

// Stored settings a run reads as it plays: the progress record, the day the
// login reward last advanced (where a career's calendar starts), the settings
// that add or leave out effects and sounds, the first-play hand. Nothing else
// is copied into a recording (nor any key of an outside service).
constexpr const char* StoredText[] = {SettingKeys::TavConfig, SettingKeys::LoginReward};
// Membership here also decides the type on replay: the recording holds every value as text, and
// only these keys are turned back into numbers.
constexpr const char* StoredInts[] = {SettingKeys::SettingBlood, SettingKeys::Music,        SettingKeys::Sound,
                                      SettingKeys::Vibration,    SettingKeys::CurrentLevel, SettingKeys::CurrentZarvok,
                                      SettingKeys::HandTutorialPlay};

bool IsStoredInt(const std::string& key)
{
    for (const char* k : StoredInts)
        if (key == k)
            return true;
    return false;
}

} // namespace

const char* GameVersion() { return ZARVOK_VERSION; }

std::vector<std::string> RunShapingArgs(const CommandLine& o)
{
    // LoadReplay feeds these words to ParseCommandLine, so each must be one the parser accepts. An
    // option that changes the run but is not added here would be lost in the replay.
    std::vector<std::string> a;
    auto add = [&](const char* name, const std::string& value) {
        a.push_back(name);
        a.push_back(value);
    };
    // How the recorded run ended (on its result screen or not) follows from these two.
    if (o.Headless)
        a.push_back("--headless");
    if (o.Autoplay)
        a.push_back("--autoplay");
    if (o.Level)
        add("--level", std::to_string(*o.Level));
    if (o.Scene)
        add("--scene", *o.Scene);
    if (o.Arena)
        add("--arena", std::to_string(*o.Arena));
    // A career without --levels plays to level 60, with --levels 1 one level.
    if (o.Levels != 1 || (o.Career && o.LevelsGiven))
        add("--levels", std::to_string(o.Levels));
    if (o.Career) {
        a.push_back("--career");
        add("--days-per-level", std::to_string(o.DaysPerLevel));
        add("--arena-every", std::to_string(o.ArenaEvery));
        add("--give-up-after", Seconds(o.GiveUpAfter));
    }
    if (o.MaxSeconds)
        add("--max-seconds", Seconds(*o.MaxSeconds));
    if (o.Zarvok)
        add("--zarvok", std::to_string(*o.Zarvok));
    if (!o.Upgrades.empty()) {
        // Steps keep the order they were given in: two of speed and then one of power become
        // "SPEED=2,POWER=1".
        std::string list;
        for (const CommandLine::UpgradeStep& s : o.Upgrades) {
            if (!list.empty())
                list += ',';
            list += s.Speed ? "SPEED" : "POWER";
            list += '=' + std::to_string(s.Count);
        }
        add("--upgrades", list);
    }
    if (o.Ads)
        add("--ads", *o.Ads);
    if (o.NetworkOnline)
        add("--network", *o.NetworkOnline ? "online" : "offline");
    return a;
}

RunRecording::~RunRecording()
{
    // The store is closed before the scratch folder it was using is deleted. A failed removal goes
    // into ec and is ignored, since an exception must not leave a destructor.
    _player.Stop();
    if (!_scratch.empty()) {
        zk::Settings::Close();
        std::error_code ec;
        std::filesystem::remove_all(_scratch, ec);
    }
}

bool RunRecording::LoadReplay(const CommandLine& given, CommandLine& options, std::string& error)
{
    // given.Replay must be set, as it is read here without a check.
    _replay = zk::ReadInputRecording(*given.Replay, GameVersion(), error);
    if (!_replay)
        return false;
    const zk::InputRecordingHeader& h = _replay->Header;
    ParseResult parsed = ParseCommandLine(h.Args);
    // A recording whose own words ask to record or replay is refused too; parsed.Error may then be
    // empty. _replay is reset on failure so that Replaying() stays false.
    if (!parsed.Ok() || parsed.Options.Record || parsed.Options.Replay) {
        error = *given.Replay + ": the recorded options cannot be read (" + parsed.Error + ")";
        _replay.reset();
        return false;
    }
    // Replaces every field, so whatever is not overwritten below comes from the recording. `given`
    // must be a different object from `options`, or its display choices would be gone before they
    // are copied.
    options = parsed.Options;
    // Has to be read before Headless is overwritten: a run recorded headless and replayed in a
    // window still counts as one that ended on its result.
    _endOnResult = options.Headless || options.Autoplay;
    options.Seed = h.Seed;
    // How to show it is this command line's business; the rest is the recording's.
    options.Headless = given.Headless;
    options.Report = given.Report;
    options.Fullscreen = given.Fullscreen;
    options.Windowed = given.Windowed;
    options.Screenshot = given.Screenshot;
    options.ScreenshotAfter = given.ScreenshotAfter;
    options.Replay = given.Replay;
    // Taps land where they landed only on a screen of the recorded size.
    options.Size = std::make_pair(int(h.Screen.x), int(h.Screen.y));

    // mkdtemp replaces the X's in place, so the pattern needs a writable buffer and afterwards
    // holds the real folder name. _scratch is set only on success, which keeps the destructor from
    // removing a folder that was not made here.
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvok-replay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a scratch data folder for the replay";
        _replay.reset();
        return false;
    }
    _scratch = pattern;
    options.DataDir = _scratch.string();
    return true;
}

void RunRecording::TakeProgress(const CommandLine& options)
{
    if (_replay) {
        // A number must use up its whole text: "3" is stored as 3, while "3x" stops early and is
        // skipped, leaving that key unset.
        for (const auto& [key, value] : _replay->Header.Store) {
            int n = 0;
            auto r = std::from_chars(value.data(), value.data() + value.size(), n);
            if (IsStoredInt(key) && r.ec == std::errc() && r.ptr == value.data() + value.size())
                zk::Settings::SetInt(key, n);
            else if (!IsStoredInt(key))
                zk::Settings::SetString(key, value);
        }
        return;
    }
    if (!options.Record)
        return;
    _store.clear();
    // Keys the store does not have are left out rather than written with a default, so the replay
    // finds them missing as well.
    for (const char* key : StoredText)
        if (zk::Settings::HasKey(key))
            _store.emplace_back(key, zk::Settings::GetString(key));
    for (const char* key : StoredInts)
        if (zk::Settings::HasKey(key))
            _store.emplace_back(key, std::to_string(zk::Settings::GetInt(key)));
}

bool RunRecording::Begin(const CommandLine& options, zk::GameObject& keeper)
{
    if (_replay) {
        keeper.AddComponent<ReplayTaps>();
        // The inputs move to the player (a whole career's are tens of megabytes
        // in memory); the recorded ticks and hash stay here for End.
        zk::InputRecordingFile playing;
        // Copied field by field so that only the inputs are moved. _replay->Inputs is spent after
        // this, so a replay can begin only once.
        playing.Header = _replay->Header;
        playing.Inputs = std::move(_replay->Inputs);
        playing.Ticks = _replay->Ticks;
        playing.StateHash = _replay->StateHash;
        _player.Start(std::move(playing));
        return true;
    }
    if (!options.Record)
        return true;
    zk::InputRecordingHeader header;
    header.Version = GameVersion();
    header.Seed = options.Seed;
    header.Screen = zk::Screen::Size();
    header.Args = RunShapingArgs(options);
    header.Store = _store;
    std::string error;
    _recordTo = *options.Record;
    if (!_recorder.Start(_recordTo, header, error)) {
        zk::Log::Error("zarvok: --record: " + error);
        return false;
    }
    return true;
}

bool RunRecording::End(RunReport& report)
{
    if (_recorder.Recording()) {
        std::string error;
        // The hash goes into the recording here, so report.StateHash must be final before End is
        // called. RecordedTo is filled in only after success, and a failed recording is therefore
        // not named in the report.
        if (!_recorder.Finish(report.StateHash, error)) {
            zk::Log::Error("zarvok: --record: " + error);
            return false;
        }
        report.RecordedTo = _recordTo.string();
        zk::Log::Info("zarvok: recorded " + std::to_string(report.Ticks) + " ticks to " + _recordTo.string());
        return true;
    }
    if (!_replay)
        return true;
    _player.Stop();
    RunReport::ReplayCheck check;
    check.RecordedTicks = _replay->Ticks;
    check.RecordedStateHash = _replay->StateHash;
    // Both must agree: an equal tick count with another hash is still a mismatch. The check is put
    // in the report before the failure return, so a report written afterwards shows it.
    check.Matches = report.Ticks == _replay->Ticks && report.StateHash == _replay->StateHash;
    report.Replay = check;
    if (!check.Matches) {
        zk::Log::Error("zarvok: --replay: the replay did not reach the recorded state (" + std::to_string(report.Ticks) +
                       " ticks, state " + Hex(report.StateHash) + "; recorded " + std::to_string(_replay->Ticks) +
                       " ticks, state " + Hex(_replay->StateHash) + ")");
        return false;
    }
    zk::Log::Info("zarvok: --replay: reached the recorded state after " + std::to_string(report.Ticks) + " ticks");
    return true;
}

} // namespace zarvok
