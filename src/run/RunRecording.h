#pragma once
// --record and --replay for a command-line run (the file format is in
// platform/input/InputRecording.h).
//
// A recording keeps the seed, the screen size, the options that shape the run
// (level or scene, bots, a career and its calendar, zarvok, upgrades, ads,
// network, levels, time limit) and the player's progress and game settings as
// stored at the start. A replay takes all of
// them from the file; from its own command line it keeps only how to show the
// run (headless or a window, the report, screenshots). It plays in a scratch
// data folder seeded with the recorded progress, so the player's own save is
// neither read nor paid into, and it runs no bots: the recorded taps and
// stick replace them. What is not a bot's hands runs in the replay as it ran
// when recorded: a career's calendar and tally (run/CareerCalendar,
// run/CareerTally).

#include "platform/core/Component.h"
#include "platform/input/InputRecording.h"
#include "run/CommandLine.h"
#include "run/RunReport.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zarvok {

// The version recordings are stamped with and replays must match.
const char* GameVersion();

// The command-line words that shape a run, to be parsed again by a replay.
std::vector<std::string> RunShapingArgs(const CommandLine& options);

class RunRecording {
public:
    RunRecording() = default;
    ~RunRecording();
    RunRecording(const RunRecording&) = delete;
    RunRecording& operator=(const RunRecording&) = delete;

    // --replay: reads the file and fills `options` with the recorded run's
    // options. False (with the reason) when the file cannot be replayed.
    bool LoadReplay(const CommandLine& given, CommandLine& options, std::string& error);
    bool Replaying() const { return _replay.has_value(); }
    // The scratch data folder a replay plays in.
    const std::filesystem::path& ScratchFolder() const { return _scratch; }
    // A recorded (headless or autoplay) run stopped on its result screens.
    bool RecordedEndOnResult() const { return _endOnResult; }

    // Once the player's store is open, before the run's options touch it:
    // a recording notes the stored progress and settings, a replay puts the
    // recorded ones in its scratch store.
    void TakeProgress(const CommandLine& options);
    // In the run's start, once the screen size is known: starts recording or
    // playing. False (logged) when the recording cannot be written.
    bool Begin(const CommandLine& options, zk::GameObject& keeper);
    // After the run, with its state hash: puts the recording in place, or
    // compares the replay with the recorded run. False (logged) on failure.
    bool End(RunReport& report);

private:
    zk::InputRecorder _recorder;
    zk::InputPlayer _player;
    std::optional<zk::InputRecordingFile> _replay;
    std::filesystem::path _scratch;
    std::filesystem::path _recordTo;
    std::vector<std::pair<std::string, std::string>> _store;
    bool _endOnResult = false;
};

// Feeds the recorded taps that the recording's bots made during a tick, from
// where the bots ran (the run's keeper object, after the level watcher).
class ReplayTaps : public zk::Component {
protected:
    void Update() override { zk::InputPlayer::PlayInTickNow(); }
};

} // namespace zarvok
