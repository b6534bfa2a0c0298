/*
 * Writes the player's input to a line-based text file as the game runs and feeds such a file back
 * later. The recorder hooks Engine's tick callbacks and UiInput's tap: a state line goes out
 * before a tick when keys or sticks changed, and UI events get lines stamped with tick and phase.
 * Finish adds an end line with tick count, state hash and checksum and renames the temporary file
 * into place. The parser turns a checked file into the struct that InputPlayer replays through the
 * same hooks.
 */
#include "platform/input/InputRecording.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace zk {
namespace {

constexpr std::string_view Magic = "zarvok-input 1";
constexpr size_t ChunkBytes = 64 * 1024;         // written out once the buffer holds this much
constexpr size_t MaxFileBytes = 256u * 1024 * 1024; // larger is not a recording of ours

// The running checksum of the file. The recorder starts _sum from Value and repeats these steps in
// Append, so a change to a constant or to the order must be made in both places, or new recordings
// fail their check when read.
struct Fnv {
    uint64_t Value = 1469598103934665603ULL;
    void Bytes(std::string_view s)
    {
        for (unsigned char c : s) {
            Value ^= c;
            Value *= 1099511628211ULL;
        }
    }
};

// ---- writing ----------------------------------------------------------

// A line built on the stack: numbers in, text out, no allocation.
struct Line {
    // The longest line built here, a state with its tick, three masks and four floats, needs about
    // 100 characters; text past the end is dropped without an error.
    char Data[256];
    size_t Size = 0;
    void Raw(std::string_view s)
    {
        for (char c : s)
            if (Size < sizeof Data)
                Data[Size++] = c;
    }
    void Sep() { Raw(" "); }
    template <class T>
    void Int(T v, int base = 10)
    {
        auto r = std::to_chars(Data + Size, Data + sizeof Data, v, base);
        Size = size_t(r.ptr - Data);
    }
    // Hexadecimal floats read back bit for bit.
    void Float(float v)
    {
        auto r = std::to_chars(Data + Size, Data + sizeof Data, v, std::chars_format::hex);
        Size = size_t(r.ptr - Data);
    }
    std::string_view View() const { return {Data, Size}; }
};

char PhaseLetter(bool inTick) { return inTick ? 'i' : 'f'; }

// These letters are matched one by one in ReadInputLine, so a new kind needs a case in both.
char KindLetter(RecordedInput::Kind k)
{
    switch (k) {
    case RecordedInput::Kind::PointerDown: return 'd';
    case RecordedInput::Kind::PointerMove: return 'm';
    case RecordedInput::Kind::PointerUp: return 'u';
    case RecordedInput::Kind::Text: return 'x';
    case RecordedInput::Kind::Backspace: return 'b';
    case RecordedInput::Kind::Return: return 'r';
    case RecordedInput::Kind::State: break;
    }
    return 's';
}

RecordedInput::Kind KindOf(UiInput::Feed f)
{
    switch (f) {
    case UiInput::Feed::PointerDown: return RecordedInput::Kind::PointerDown;
    case UiInput::Feed::PointerMove: return RecordedInput::Kind::PointerMove;
    case UiInput::Feed::PointerUp: return RecordedInput::Kind::PointerUp;
    case UiInput::Feed::Text: return RecordedInput::Kind::Text;
    case UiInput::Feed::Backspace: return RecordedInput::Kind::Backspace;
    case UiInput::Feed::Return: break;
    }
    return RecordedInput::Kind::Return;
}

// ---- reading ----------------------------------------------------------

std::string Unescape(std::string_view s, bool& ok)
{
    // The reverse of AppendEscaped. ok is set to false on a bad escape and otherwise left alone,
    // so the caller must pass it in as true.
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= s.size()) {
            ok = false;
            return out;
        }
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 'x': {
            unsigned v = 0;
            // Both hex digits must be there: in "\x09" i stands on the x and i + 2 on the 9, and
            // the loop's own ++i later steps past it.
            if (i + 2 >= s.size()) {
                ok = false;
                return out;
            }
            auto r = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
            if (r.ec != std::errc() || r.ptr != s.data() + i + 3) {
                ok = false;
                return out;
            }
            out += char(v);
            i += 2;
            break;
        }
        default: ok = false; return out;
        }
    }
    return out;
}

// The space-separated fields of a line, read one by one.
struct Fields {
    std::string_view Rest;
    // Goes false at the first bad field and stays so, which lets a caller read a whole line and
    // test once.
    bool Ok = true;
    std::string_view Word()
    {
        size_t sp = Rest.find(' ');
        std::string_view w = Rest.substr(0, sp);
        Rest = sp == std::string_view::npos ? std::string_view{} : Rest.substr(sp + 1);
        if (w.empty())
            Ok = false;
        return w;
    }
    template <class T>
    T Int(int base = 10)
    {
        std::string_view w = Word();
        T v{};
        auto r = std::from_chars(w.data(), w.data() + w.size(), v, base);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size())
            Ok = false;
        return v;
    }
    float Float()
    {
        std::string_view w = Word();
        float v = 0.0f;
        auto r = std::from_chars(w.data(), w.data() + w.size(), v, std::chars_format::hex);
        // from_chars also accepts "inf" and "nan", which would spoil positions and stick lengths
        // later on.
        if (r.ec != std::errc() || r.ptr != w.data() + w.size() || !std::isfinite(v))
            Ok = false;
        return v;
    }
    bool Done() const { return Rest.empty(); }
};

// Parses one input line into out, filling why on failure. The tick and the kind letter come first;
// a state line has no phase after them, while a UI event has one. On false, out may be partly
// filled.
bool ReadInputLine(std::string_view line, RecordedInput& out, std::string& why)
{
    Fields f{line};
    out.Tick = f.Int<uint32_t>();
    std::string_view kind = f.Word();
    if (!f.Ok || kind.size() != 1) {
        why = "not an input";
        return false;
    }
    // Pressing the key with index 0 at tick 120 with the sticks at rest reads "120 s 1 1 0 0 0p+0
    // 0p+0 0p+0 0p+0": held, down and up masks, device, two sticks.
    if (kind[0] == 's') {
        out.What = RecordedInput::Kind::State;
        out.State.Held = f.Int<uint32_t>(16);
        out.State.Down = f.Int<uint32_t>(16);
        out.State.Up = f.Int<uint32_t>(16);
        int dev = f.Int<int>();
        out.State.Virtual.x = f.Float();
        out.State.Virtual.y = f.Float();
        out.State.Controller.x = f.Float();
        out.State.Controller.y = f.Float();
        // dev must be checked before it becomes an InputDevice, whose values run from 0 to 2.
        // Sticks are cut to length 1 on input, and the extra 0.001 allows for rounding.
        if (dev < 0 || dev > 2 || glm::length(out.State.Virtual) > 1.001f ||
            glm::length(out.State.Controller) > 1.001f) {
            why = "an input state out of range";
            return false;
        }
        out.State.Active = InputDevice(dev);
        if (!f.Ok || !f.Done()) {
            why = "a malformed input state";
            return false;
        }
        return true;
    }
    std::string_view phase = f.Word();
    if (!f.Ok || (phase != "f" && phase != "i")) {
        why = "an input without its phase";
        return false;
    }
    out.InTick = phase == "i";
    switch (kind[0]) {
    case 'd':
    case 'm':
    case 'u':
        out.What = kind[0] == 'd' ? RecordedInput::Kind::PointerDown
                   : kind[0] == 'm' ? RecordedInput::Kind::PointerMove
                                    : RecordedInput::Kind::PointerUp;
        out.Pointer = f.Int<int>();
        out.Position.x = f.Float();
        out.Position.y = f.Float();
        if (!f.Ok || !f.Done() || out.Pointer < 0 || out.Pointer > 64) {
            why = "a malformed pointer event";
            return false;
        }
        return true;
    case 'x': {
        out.What = RecordedInput::Kind::Text;
        bool ok = true;
        out.Text = Unescape(f.Rest, ok);
        if (!ok || out.Text.empty()) {
            why = "malformed text";
            return false;
        }
        return true;
    }
    case 'b':
    case 'r':
        out.What = kind[0] == 'b' ? RecordedInput::Kind::Backspace : RecordedInput::Kind::Return;
        if (!f.Done()) {
            why = "a malformed key";
            return false;
        }
        return true;
    default:
        why = "an unknown kind of input";
        return false;
    }
}

} // namespace

// ---- reading ----------------------------------------------------------

std::optional<InputRecordingFile> ParseInputRecording(std::string_view text, std::string_view expectedVersion,
                                                      std::string& error)
{
    auto fail = [&](size_t line, const std::string& why) {
        error = "not a usable input recording: line " + std::to_string(line) + ": " + why;
        return std::nullopt;
    };
    // The character after the magic must be a line break, or a longer number such as "zarvok-input
    // 12" would pass.
    if (text.substr(0, Magic.size()) != Magic || (text.size() > Magic.size() && text[Magic.size()] != '\n')) {
        error = "not an input recording of this game (it does not start with \"" + std::string(Magic) + "\")";
        return std::nullopt;
    }
    InputRecordingFile out;
    // At most one input a line: the list never grows twice over (a whole
    // career holds some 400,000).
    out.Inputs.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')));
    Fnv sum;
    bool ended = false, haveVersion = false, haveSeed = false, haveScreen = false;
    size_t pos = 0, number = 0;
    uint32_t lastTick = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos)
            return fail(number + 1, "the file is cut short");
        std::string_view line = text.substr(pos, nl - pos);
        ++number;
        if (ended)
            return fail(number, "text after the end line");
        if (line.substr(0, 4) == "end ") {
            Fields f{line.substr(4)};
            out.Ticks = f.Int<uint32_t>();
            out.StateHash = f.Int<uint64_t>(16);
            uint64_t stored = f.Int<uint64_t>(16);
            if (!f.Ok || !f.Done())
                return fail(number, "a malformed end line");
            // sum holds the bytes of the lines before this one, line breaks included; the end line
            // cannot be part of a checksum it carries.
            if (stored != sum.Value)
                return fail(number, "the file is damaged (its checksum does not match)");
            ended = true;
        } else if (number == 1) {
            // the magic line
        } else if (line.substr(0, 8) == "version ") {
            out.Header.Version = std::string(line.substr(8));
            haveVersion = true;
            if (out.Header.Version != expectedVersion) {
                error = "this recording was made by version " + out.Header.Version + " of the game; this is version " +
                        std::string(expectedVersion) + ", which cannot replay it";
                return std::nullopt;
            }
        } else if (line.substr(0, 5) == "seed ") {
            Fields f{line.substr(5)};
            out.Header.Seed = f.Int<uint64_t>();
            if (!f.Ok || !f.Done())
                return fail(number, "a malformed seed");
            haveSeed = true;
        } else if (line.substr(0, 7) == "screen ") {
            Fields f{line.substr(7)};
            int w = f.Int<int>(), h = f.Int<int>();
            if (!f.Ok || !f.Done() || w < 1 || h < 1 || w > 16384 || h > 16384)
                return fail(number, "a malformed screen size");
            out.Header.Screen = Vec2(float(w), float(h));
            haveScreen = true;
        } else if (line.substr(0, 4) == "arg ") {
            bool ok = true;
            out.Header.Args.push_back(Unescape(line.substr(4), ok));
            if (!ok)
                return fail(number, "a malformed argument");
        } else if (line.substr(0, 6) == "store ") {
            std::string_view rest = line.substr(6);
            size_t sp = rest.find(' ');
            // A key must come before the first space; the value after it may be empty or hold
            // spaces of its own.
            bool ok = sp != std::string_view::npos && sp > 0;
            std::string value = ok ? Unescape(rest.substr(sp + 1), ok) : std::string();
            if (!ok)
                return fail(number, "a malformed stored setting");
            out.Header.Store.emplace_back(std::string(rest.substr(0, sp)), std::move(value));
        } else {
            RecordedInput in;
            std::string why;
            if (!ReadInputLine(line, in, why))
                return fail(number, why);
            // InputPlayer walks the list forward with one index, so an entry with a lower tick
            // than the one before it would not be played in its place; equal ticks are normal.
            if (in.Tick < lastTick)
                return fail(number, "inputs out of order");
            lastTick = in.Tick;
            out.Inputs.push_back(std::move(in));
        }
        if (!ended)
            sum.Bytes(text.substr(pos, nl + 1 - pos));
        pos = nl + 1;
    }
    if (!ended)
        return fail(number, "the file is cut short (no end line)");
    if (!haveVersion || !haveSeed || !haveScreen)
        return fail(number, "the version, seed or screen size is missing");
    // Equal is allowed: after 100 ticks the counter stands at 100, so a tap made before Finish is
    // written with tick 100.
    if (!out.Inputs.empty() && out.Inputs.back().Tick > out.Ticks)
        return fail(number, "inputs after the last tick");
    return out;
}

std::optional<InputRecordingFile> ReadInputRecording(const std::filesystem::path& file,
                                                     std::string_view expectedVersion, std::string& error)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read " + file.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (size > MaxFileBytes) {
        error = file.string() + " is too large to be an input recording";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in || in.gcount() != static_cast<std::streamsize>(text.size())) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto parsed = ParseInputRecording(text, expectedVersion, error);
    if (!parsed)
        error = file.string() + ": " + error;
    return parsed;
}

// ---- recording --------------------------------------------------------

InputRecorder::~InputRecorder() { Abandon(); }

// Everything but the end line goes through here, so the checksum covers the bytes exactly as they
// are sent to the file. A full buffer is flushed on the way and the result ignored: _failed
// remembers an error until Finish.
void InputRecorder::Append(std::string_view text)
{
    for (unsigned char c : text) {
        _sum ^= c;
        _sum *= 1099511628211ULL;
    }
    _buffer.append(text);
    if (_buffer.size() >= ChunkBytes)
        Flush();
}

void InputRecorder::AppendEscaped(std::string_view text)
{
    // Line breaks must not appear in the output, since the parser splits on them. Bytes from 0x80
    // up pass unchanged, which keeps UTF-8 text readable.
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (c == '\\')
            Append("\\\\");
        else if (c == '\n')
            Append("\\n");
        else if (c == '\r')
            Append("\\r");
        else if (u < 0x20 || u == 0x7f) {
            const char hex[] = "0123456789abcdef";
            const char esc[4] = {'\\', 'x', hex[u >> 4], hex[u & 15]};
            Append(std::string_view(esc, 4));
        } else
            Append(std::string_view(&c, 1));
    }
}

bool InputRecorder::Flush()
{
    if (!_file || _buffer.empty())
        return !_failed;
    // A failure stays set for the rest of the recording, as the file then has a gap; the buffer is
    // emptied all the same, so it does not grow without end.
    if (std::fwrite(_buffer.data(), 1, _buffer.size(), _file) != _buffer.size())
        _failed = true;
    _buffer.clear(); // keeps its capacity
    return !_failed;
}

bool InputRecorder::Start(const std::filesystem::path& target, const InputRecordingHeader& header, std::string& error)
{
    if (_current || Recording()) {
        error = "another input recording or replay is running";
        return false;
    }
    _target = target;
    std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    // Written beside the target so the later rename stays within one folder, and with the process
    // id so two processes do not share a temporary file.
    _temp = folder / ("." + target.filename().string() + ".part-" + std::to_string(::getpid()));
    _file = std::fopen(_temp.c_str(), "wb");
    if (!_file) {
        error = "cannot write the input recording in " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    _buffer.clear();
    _buffer.reserve(ChunkBytes + 4096);
    _sum = Fnv{}.Value;
    _tick = 0;
    _inTick = false;
    _failed = false;
    Input::State rest;
    // The comparison starts from the resting state, as InputPlayer's does: a key already held at
    // the start differs from it and gets a line at tick 0.
    _last = rest;

    Append(Magic);
    Append("\nversion ");
    Append(header.Version);
    Line l;
    l.Raw("\nseed ");
    l.Int(header.Seed);
    l.Raw("\nscreen ");
    l.Int(int(std::lround(header.Screen.x)));
    l.Sep();
    l.Int(int(std::lround(header.Screen.y)));
    l.Raw("\n");
    Append(l.View());
    for (const std::string& a : header.Args) {
        Append("arg ");
        AppendEscaped(a);
        Append("\n");
    }
    for (const auto& [key, value] : header.Store) {
        // A space would end the key early in the parser and a line break would split the line.
        // Values need no such check because they are escaped.
        if (key.empty() || key.find_first_of(" \n\r") != std::string::npos) {
            error = "a stored setting's key cannot hold spaces: '" + key + "'";
            Abandon();
            return false;
        }
        Append("store ");
        Append(key);
        Append(" ");
        AppendEscaped(value);
        Append("\n");
    }

    // The hooks go in last, when no step can fail any more, so a failed Start installs none.
    _current = this;
    Engine::BeforeTick = &OnBeforeTick;
    Engine::AfterTick = &OnAfterTick;
    UiInput::Tap = &OnUi;
    return true;
}

void InputRecorder::OnBeforeTick()
{
    InputRecorder* r = _current;
    if (!r)
        return;
    r->_inTick = true;
    Input::State s = Input::Capture();
    // Only changes are kept: between ticks the edges of the last one are gone.
    Input::State expected = r->_last;
    expected.Down = expected.Up = 0;
    // Key 0 pressed at tick 5 gives held 1, down 1 and a line; at tick 6 held 1, down 0 is what
    // was expected, so nothing is written. InputPlayer clears the edges in the same way after each
    // tick.
    if (s == expected)
        return;
    r->_last = s;
    Line l;
    l.Int(r->_tick);
    l.Raw(" s ");
    l.Int(s.Held, 16);
    l.Sep();
    l.Int(s.Down, 16);
    l.Sep();
    l.Int(s.Up, 16);
    l.Sep();
    l.Int(static_cast<int>(s.Active));
    for (float v : {s.Virtual.x, s.Virtual.y, s.Controller.x, s.Controller.y}) {
        l.Sep();
        l.Float(v);
    }
    l.Raw("\n");
    r->Append(l.View());
}

void InputRecorder::OnAfterTick()
{
    if (InputRecorder* r = _current) {
        // Events from here on belong to the next tick: a tap after tick 7 is written with tick 8
        // and phase f.
        r->_inTick = false;
        ++r->_tick;
    }
}

// Notes a UI event on its way to the UI. The result is true on every path, as recording must let
// the event through; InputPlayer's tap uses false to hold events back.
bool InputRecorder::OnUi(UiInput::Feed feed, int pointerId, Vec2 windowPx, std::string_view text)
{
    InputRecorder* r = _current;
    if (!r)
        return true;
    RecordedInput::Kind kind = KindOf(feed);
    // The parser refuses empty text, so such a line would make the whole file unusable.
    if (kind == RecordedInput::Kind::Text && text.empty())
        return true;
    // A move reaches nothing unless a press holds a target (mouse hovering):
    // not worth a line per motion event.
    if (kind == RecordedInput::Kind::PointerMove && !UiInput::IsPointerCaptured(pointerId))
        return true;
    Line l;
    l.Int(r->_tick);
    l.Sep();
    const char head[4] = {KindLetter(kind), ' ', PhaseLetter(r->_inTick), '\0'};
    l.Raw(std::string_view(head, 3));
    if (kind == RecordedInput::Kind::PointerDown || kind == RecordedInput::Kind::PointerMove ||
        kind == RecordedInput::Kind::PointerUp) {
        l.Sep();
        l.Int(pointerId);
        l.Sep();
        l.Float(windowPx.x);
        l.Sep();
        l.Float(windowPx.y);
    }
    if (kind == RecordedInput::Kind::Text) {
        l.Sep();
        r->Append(l.View());
        r->AppendEscaped(text);
        r->Append("\n");
        return true;
    }
    l.Raw("\n");
    r->Append(l.View());
    return true;
}

bool InputRecorder::Finish(uint64_t stateHash, std::string& error)
{
    if (!_file) {
        error = "no input recording is running";
        return false;
    }
    const uint64_t sum = _sum;
    Line l;
    l.Raw("end ");
    l.Int(_tick);
    l.Sep();
    l.Int(stateHash, 16);
    l.Sep();
    l.Int(sum, 16);
    l.Raw("\n");
    // Goes past Append, so the sum written in this line stays the sum of the lines before it.
    _buffer.append(l.View());
    // The data is forced to disk before the rename, so the target name does not come to stand for
    // a half-written file.
    bool ok = Flush() && std::fflush(_file) == 0 && ::fsync(::fileno(_file)) == 0;
    // fclose stands first so the file is closed even when an earlier step failed; its own error
    // counts too.
    ok = (std::fclose(_file) == 0) && ok;
    _file = nullptr;
    if (_current == this) {
        _current = nullptr;
        Engine::BeforeTick = Engine::AfterTick = nullptr;
        UiInput::Tap = nullptr;
    }
    std::error_code ec;
    // The target appears, or is replaced, in one step; until then an older recording of that name
    // stays whole.
    if (ok)
        std::filesystem::rename(_temp, _target, ec);
    if (!ok || ec) {
        error = "cannot write the input recording " + _target.string() + (ec ? ": " + ec.message() : std::string());
        std::filesystem::remove(_temp, ec);
        return false;
    }
    return true;
}

void InputRecorder::Abandon()
{
    // After Finish both tests are false, so the destructor's call does nothing then.
    if (_current == this) {
        _current = nullptr;
        Engine::BeforeTick = Engine::AfterTick = nullptr;
        UiInput::Tap = nullptr;
    }
    if (_file) {
        std::fclose(_file);
        _file = nullptr;
        std::error_code ec;
        std::filesystem::remove(_temp, ec);
    }
}

// ---- playing ----------------------------------------------------------

namespace {
// Raised by Feed around its own calls; at other times DropLiveUi answers false and live events are
// held back, so they cannot mix with the replay.
bool g_feeding = false; // the player's own events pass the UI tap

bool DropLiveUi(UiInput::Feed, int, Vec2, std::string_view) { return g_feeding; }
} // namespace

InputPlayer::~InputPlayer() { Stop(); }

void InputPlayer::Start(InputRecordingFile recording)
{
    Stop();
    _recording = std::move(recording);
    _next = 0;
    _tick = 0;
    _state = Input::State{};
    _playing = true;
    _current = this;
    Engine::BeforeTick = &OnBeforeTick;
    Engine::AfterTick = &OnAfterTick;
    UiInput::Tap = &DropLiveUi;
}

void InputPlayer::Stop()
{
    // The test keeps a player that is no longer current from removing another player's hooks.
    if (_current == this) {
        _current = nullptr;
        Engine::BeforeTick = Engine::AfterTick = nullptr;
        UiInput::Tap = nullptr;
    }
    _playing = false;
}

// Plays this tick's inputs for one phase. It can run twice over the same entries, first for those
// between ticks and then for those within the tick, so each pass skips the other's.
void InputPlayer::Feed(bool inTick)
{
    const std::vector<RecordedInput>& all = _recording.Inputs;
    g_feeding = true;
    // Inputs of this tick in arrival order; the ones of the other phase wait
    // (a bot taps only during ticks, the front end only between them).
    size_t i = _next;
    for (; i < all.size() && all[i].Tick == _tick; ++i) {
        const RecordedInput& in = all[i];
        if (in.What == RecordedInput::Kind::State) {
            // State lines carry no phase; the pass before the tick takes them, in time for
            // Restore.
            if (!inTick)
                _state = in.State;
            continue;
        }
        if (in.InTick != inTick)
            continue;
        switch (in.What) {
        case RecordedInput::Kind::PointerDown: UiInput::PointerDown(in.Pointer, in.Position); break;
        case RecordedInput::Kind::PointerMove: UiInput::PointerMove(in.Pointer, in.Position); break;
        case RecordedInput::Kind::PointerUp: UiInput::PointerUp(in.Pointer, in.Position); break;
        case RecordedInput::Kind::Text: UiInput::TextInput(in.Text); break;
        case RecordedInput::Kind::Backspace: UiInput::KeyBackspace(); break;
        case RecordedInput::Kind::Return: UiInput::KeyReturn(); break;
        case RecordedInput::Kind::State: break;
        }
    }
    g_feeding = false;
    // The index moves on after the second pass, since the first leaves entries that one still
    // needs. With a press in phase f and a release in phase i, both at tick 5, the press plays
    // before the tick and the release within it; another PlayInTickNow then finds nothing left.
    if (inTick)
        _next = i;
}

void InputPlayer::OnBeforeTick()
{
    InputPlayer* p = _current;
    if (!p)
        return;
    // Must come before Restore, as it may load a new _state for this tick.
    p->Feed(false);
    // What the game reads this tick, whatever the keyboard and sticks say now.
    Input::Restore(p->_state);
}

void InputPlayer::PlayInTickNow()
{
    if (_current)
        _current->Feed(true);
}

void InputPlayer::OnAfterTick()
{
    InputPlayer* p = _current;
    if (!p)
        return;
    // Inputs of a phase nobody played (no PlayInTickNow this tick) are dropped here.
    while (p->_next < p->_recording.Inputs.size() && p->_recording.Inputs[p->_next].Tick <= p->_tick)
        ++p->_next;
    // Raised after the loop above, which drops entries up to the tick just finished and must leave
    // those of the next.
    ++p->_tick;
    // The edges of this tick are gone, as the front end clears them.
    p->_state.Down = p->_state.Up = 0;
    // With Ticks at 100, ticks 0 to 99 have run when this first holds, as many as were recorded.
    if (p->_tick >= p->_recording.Ticks)
        Engine::RequestQuit();
}

} // namespace zk
