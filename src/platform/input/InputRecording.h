#pragma once
// Input recordings: every input a run received, tick by tick, so that the run
// can be played again to the same state.
//
// What is kept: the input state the game reads (Input::State) before each
// tick where it changed, and every event fed to the UI (pointer down, move and
// up in window pixels, text, backspace, return) with the tick it arrived at and
// whether it came between ticks (the front end) or during one (a bot's tap).
// Keyboard, controller stick and on-screen stick all end up in Input::State,
// so a recording does not care which device a player used; the screens'
// keyboard focus (UiFocus) reads its keys there too, so its presses replay
// from the state (a return line comes only from older front ends).
//
// The file is text, one record a line, fields split by one space:
//
//   zarvok-input 1                 format and its revision
//   version V                      the game's version that recorded it
//   seed S                         the run's seed
//   screen W H                     screen size in pixels at the start
//   arg WORD                       the command-line words that shape the run, in order
//   store KEY TEXT                 a stored setting at the start that shapes the run (the
//                                  player's progress, the tutorial's flag...), one line each
//   T s HELD DOWN UP DEV VX VY CX CY
//                                  input state before tick T: key bits (hex), the active
//                                  device (0 keyboard, 1 controller, 2 on-screen stick),
//                                  the on-screen and controller sticks (hex floats, exact)
//   T d|m|u f|i ID X Y             pointer down, move, up before (f) or during (i) tick T
//   T x f|i TEXT                   text typed into a focused field
//   T b f|i / T r f|i              backspace, return
//   end TICKS HASH SUM             ticks run, the run's state hash, and FNV-1a 64 of
//                                  every byte before this line (all hex but TICKS)
//
// TEXT and WORD escape backslash, newline, carriage return and other control
// bytes (\\, \n, \r, \xHH). Ticks count from 0, the first tick after Start.
// A file that is cut short, altered, of another format or of another version
// is refused with a message saying which.

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/ui/UiInput.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zk {

struct InputRecordingHeader {
    std::string Version;
    uint64_t Seed = 0;
    Vec2 Screen{0.0f};
    std::vector<std::string> Args;
    // Stored settings the run starts from: key (no spaces), value.
    std::vector<std::pair<std::string, std::string>> Store;
};

struct RecordedInput {
    enum class Kind : uint8_t { State, PointerDown, PointerMove, PointerUp, Text, Backspace, Return };
    uint32_t Tick = 0;
    Kind What = Kind::State;
    bool InTick = false; // during the tick (a bot's tap) rather than before it
    int Pointer = 0;
    Vec2 Position{0.0f};
    Input::State State;
    std::string Text;
};

struct InputRecordingFile {
    InputRecordingHeader Header;
    std::vector<RecordedInput> Inputs; // in the order they arrived
    uint32_t Ticks = 0;
    uint64_t StateHash = 0;
};

// Reads a recording made by `expectedVersion`; nullopt (and why, for the
// player) when it cannot be played.
std::optional<InputRecordingFile> ParseInputRecording(std::string_view text, std::string_view expectedVersion,
                                                      std::string& error);
std::optional<InputRecordingFile> ReadInputRecording(const std::filesystem::path& file,
                                                     std::string_view expectedVersion, std::string& error);

// Records the run from Start to Finish. The file is written to a temporary
// file beside the target, in chunks, and renamed over the target only once
// complete, so a crash never leaves a half recording under the target's name.
// Recording a tick appends to a reserved buffer: no allocation in steady state.
// One recorder or player at a time (it taps the engine's tick and the UI's input).
class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool Start(const std::filesystem::path& target, const InputRecordingHeader& header, std::string& error);
    // Writes the end line and puts the file in place.
    bool Finish(uint64_t stateHash, std::string& error);
    bool Recording() const { return _file != nullptr; }
    uint32_t Ticks() const { return _tick; }

private:
    static void OnBeforeTick();
    static void OnAfterTick();
    static bool OnUi(UiInput::Feed feed, int pointerId, Vec2 windowPx, std::string_view text);
    void Append(std::string_view text);
    void AppendEscaped(std::string_view text);
    bool Flush();
    void Abandon();

    static inline InputRecorder* _current = nullptr;
    std::FILE* _file = nullptr;
    std::filesystem::path _target, _temp;
    std::string _buffer;
    uint64_t _sum = 1469598103934665603ULL;
    uint32_t _tick = 0;
    bool _inTick = false;
    bool _failed = false;
    Input::State _last;
};

// Plays a recording: before each tick it feeds the UI what arrived before
// that tick and puts back the recorded input state; PlayInTickNow feeds what
// arrived during it and is called from where the recording's bots ran. While
// it plays, live pointer and text input does not reach the UI (a window still
// draws it), and after the recorded number of ticks it asks the engine to quit.
class InputPlayer {
public:
    InputPlayer() = default;
    ~InputPlayer();
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;

    void Start(InputRecordingFile recording);
    void Stop();
    // Feeds the playing recording's inputs of this tick that arrived during it.
    static void PlayInTickNow();
    bool Playing() const { return _playing; }
    uint32_t Ticks() const { return _tick; }
    const InputRecordingFile& Recording() const { return _recording; }

private:
    static void OnBeforeTick();
    static void OnAfterTick();
    void Feed(bool inTick);

    static inline InputPlayer* _current = nullptr;
    InputRecordingFile _recording;
    size_t _next = 0;
    uint32_t _tick = 0;
    bool _playing = false;
    Input::State _state;
};

} // namespace zk
