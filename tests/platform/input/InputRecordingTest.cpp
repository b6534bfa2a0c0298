// Input recordings: what a run received comes back tick for tick, and files
// that cannot be replayed are refused with a reason.
#include "platform/input/InputRecording.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UiInput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using namespace zk;

// Writes down what the game reads each tick; a bot-like tap during tick 6.
struct Probe : Component {
    // The scene factory creates the probe, so tests reach it through these statics. Log has to
    // point at a vector that outlives the ticks, because Update appends to it each time.
    static inline std::vector<Input::State>* Log = nullptr;
    static inline bool Replaying = false;
    int Ticks = 0;
    void Update() override
    {
        (void)Input::Direction(); // as the game does: it may switch the active device
        // Taken before the tap below, so the snapshot shows the input as the tick received it.
        Log->push_back(Input::Capture());
        // In a replay the recorded in-tick events are played at the same point where the recording
        // run made its tap. The probe must not tap as well, or the pointer would be released
        // twice.
        if (Replaying)
            InputPlayer::PlayInTickNow();
        else if (Ticks == 6)
            UiInput::PointerUp(3, Vec2(640.0f, 360.0f));
        // Raised last, so Ticks is the zero-based index of the running tick: the tap at 6 falls in
        // the seventh update and is recorded with Tick 6.
        ++Ticks;
    }
};

// Input and UiInput hold static state, so both are reset before and after a test, and the probe's
// statics after it. A test works in its own temporary directory, which TearDown removes.
class InputRecordingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/zarvok-inrec-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        file = dir / "run.zkin";
        Input::Reset();
        UiInput::Reset();
    }
    void TearDown() override
    {
        Input::Reset();
        UiInput::Reset();
        Probe::Log = nullptr;
        Probe::Replaying = false;
        std::filesystem::remove_all(dir);
    }

    // A fresh engine with one scene holding the probe.
    std::unique_ptr<Engine> Fresh(std::vector<Input::State>& log)
    {
        auto e = std::make_unique<Engine>(EngineOptions{3});
        // Set before the scene loads, so the new probe has a log from its first update. The caller
        // keeps the vector alive while the engine ticks.
        Probe::Log = &log;
        SceneManager::Register("Probe", [](Scene& s) { s.CreateObject("probe").AddComponent<Probe>(); });
        EXPECT_TRUE(SceneManager::LoadSceneNow("Probe"));
        return e;
    }

    // The values are picked to strain the text format: an argument with a space, a backslash and a
    // newline, store values with quotes, non-ASCII text and nothing at all. The default version is
    // the one the tests pass when reading back.
    static InputRecordingHeader Header(std::string version = "1.2.3")
    {
        InputRecordingHeader h;
        h.Version = std::move(version);
        h.Seed = 42;
        h.Screen = Vec2(1280.0f, 720.0f);
        h.Args = {"--level", "3", "odd word\\with\nnewline"};
        h.Store = {{"tavConfig", "{\"name\":\"小龙\"}"}, {"empty", ""}, {"tutorial", "1"}};
        return h;
    }

    // Twelve ticks of keys, both sticks, a tap shorter than a tick, pointer
    // events between ticks and during one, and typed text.
    void RecordScript(std::vector<Input::State>& log)
    {
        auto engine = Fresh(log);
        InputRecorder rec;
        std::string error;
        ASSERT_TRUE(rec.Start(file, Header(), error)) << error;
        // Input is fed before Tick, as if it arrived between ticks, and EndTick then clears the
        // one-tick edges. The replay loop keeps the same order, otherwise the captured states
        // would not line up.
        for (int i = 0; i < 12; ++i) {
            switch (i) {
            case 2: Input::PressKey(Key::W); break;
            case 3: Input::SetControllerStick(Vec2(0.3f, -0.2f)); break;
            case 4: UiInput::PointerDown(3, Vec2(10.5f, 20.25f)); break;
            case 5:
                // E goes down and up before the tick runs, so it is never seen as held; only its
                // two edges show that it was pressed.
                Input::ReleaseKey(Key::W);
                Input::PressKey(Key::E);
                Input::ReleaseKey(Key::E);
                break;
            // The sum is a float two steps above 0.7f. Written with six digits it would come back
            // as 0.7, so it shows whether the file keeps exact values.
            case 7: Input::SetVirtualStick(Vec2(0.1f, 0.7f + 1e-7f)); break;
            case 8:
                UiInput::TextInput("名字 a\\b\n");
                UiInput::KeyBackspace();
                UiInput::KeyReturn();
                break;
            case 9: Input::SetVirtualStick(Vec2(0.0f)); break;
            default: break;
            }
            engine->Tick();
            Input::EndTick();
        }
        // The hash is an arbitrary marker; the playback test checks that the same number comes
        // back from the file.
        ASSERT_TRUE(rec.Finish(0xfeedULL, error)) << error;
    }

    std::string Text() const
    {
        // Binary mode keeps the bytes as they are on disk, since the damage tests edit this text
        // and parse it again.
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir, file;
};

// Records the script, checks the parsed file, then replays it in a second engine while feeding
// contrary live input. The two state logs must match entry by entry.
TEST_F(InputRecordingTest, ARecordedRunPlaysBackTickForTickWhateverTheLiveInputSays)
{
    std::vector<Input::State> recorded, replayed;
    RecordScript(recorded);
    ASSERT_EQ(recorded.size(), 12u);

    std::string error;
    // This local hides the fixture's path of the same name, which is why the path is written as
    // this->file.
    auto file = ReadInputRecording(this->file, "1.2.3", error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->Ticks, 12u);
    EXPECT_EQ(file->StateHash, 0xfeedULL);
    EXPECT_EQ(file->Header.Seed, 42u);
    EXPECT_EQ(file->Header.Screen, Vec2(1280.0f, 720.0f));
    EXPECT_EQ(file->Header.Args, Header().Args);
    EXPECT_EQ(file->Header.Store, Header().Store);

    // The UI's events keep their tick, their phase and their exact values.
    std::vector<const RecordedInput*> ui;
    // State entries are compared through the probe's log further down, so only the UI events are
    // gathered here: pointer down, pointer up, text, backspace and return.
    for (const RecordedInput& in : file->Inputs)
        if (in.What != RecordedInput::Kind::State)
            ui.push_back(&in);
    ASSERT_EQ(ui.size(), 5u);
    EXPECT_EQ(ui[0]->What, RecordedInput::Kind::PointerDown);
    EXPECT_EQ(ui[0]->Tick, 4u);
    EXPECT_FALSE(ui[0]->InTick);
    EXPECT_EQ(ui[0]->Pointer, 3);
    EXPECT_EQ(ui[0]->Position, Vec2(10.5f, 20.25f));
    EXPECT_EQ(ui[1]->What, RecordedInput::Kind::PointerUp);
    EXPECT_EQ(ui[1]->Tick, 6u);
    EXPECT_TRUE(ui[1]->InTick) << "a tap made during a tick is played during it";
    EXPECT_EQ(ui[2]->What, RecordedInput::Kind::Text);
    EXPECT_EQ(ui[2]->Text, "名字 a\\b\n");
    EXPECT_EQ(ui[3]->What, RecordedInput::Kind::Backspace);
    EXPECT_EQ(ui[4]->What, RecordedInput::Kind::Return);

    // The script leaves the controller stick pushed at (0.3, -0.2). Without this reset the replay
    // would not begin from the rest state the recording began from.
    Input::Reset();
    auto engine = Fresh(replayed);
    Probe::Replaying = true;
    InputPlayer player;
    player.Start(*file);
    int ticks = 0;
    // The player is expected to request the quit when the recording runs out; the limit of 100
    // only keeps a failing replay from looping forever.
    while (!Engine::QuitRequested() && ticks < 100) {
        Input::PressKey(Key::S); // a live key and stick the replay must not see
        Input::SetControllerStick(Vec2(-1.0f, 0.0f));
        engine->Tick();
        Input::EndTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 12) << "the replay stops where the recording did";
    // Has to stop the test on a mismatch, because the loop below indexes both logs by the same
    // counter.
    ASSERT_EQ(replayed.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i)
        EXPECT_TRUE(replayed[i] == recorded[i]) << "tick " << i;
    EXPECT_TRUE(recorded[5].Down != 0 && recorded[5].Up != 0) << "the short tap of E was seen";
    EXPECT_EQ(recorded[7].Virtual.y, 0.7f + 1e-7f);
}

TEST_F(InputRecordingTest, FilesThatCannotBeReplayedAreRefusedWithTheReason)
{
    std::vector<Input::State> log;
    RecordScript(log);
    const std::string good = Text();
    std::string error;
    // The untouched text must parse first, so that the refusals below can be put down to the
    // edits.
    ASSERT_TRUE(ParseInputRecording(good, "1.2.3", error)) << error;

    // Fails the test when the searched text is absent. Otherwise a change of format would leave
    // the text unedited and the case would no longer test its damage.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    struct Case {
        const char* Name;
        std::string Text;
        std::string Version;
        // A fragment the error must contain, so the wording around it may change freely.
        const char* Says;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() - 5), "1.2.3", "cut short"},
        {"cut before the end line", good.substr(0, good.rfind("end ")), "1.2.3", "cut short"},
        {"a value changed", replaced("seed 42", "seed 43"), "1.2.3", "damaged"},
        {"an input changed", replaced(" d f 3 ", " d f 4 "), "1.2.3", "damaged"},
        {"another version", good, "1.2.4", "version 1.2.3"},
        {"foreign", "PK\x03\x04 not ours\n", "1.2.3", "not an input recording"},
        {"empty", "", "1.2.3", "not an input recording"},
        {"garbage input line", replaced("4 d f", "4 q f"), "1.2.3", "line"},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(ParseInputRecording(c.Text, c.Version, error)) << c.Name;
        EXPECT_NE(error.find(c.Says), std::string::npos) << c.Name << ": " << error;
    }
    EXPECT_FALSE(ReadInputRecording(dir / "missing", "1.2.3", error));
    // The word looked for is also the file's name, so a message that quotes the path is enough.
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST_F(InputRecordingTest, TheFileAppearsOnlyWhenCompleteAndAnUnfinishedRunLeavesTheOldOne)
{
    auto files = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        return names;
    };
    { std::ofstream(file) << "an older recording\n"; }
    std::vector<Input::State> log;
    auto engine = Fresh(log);
    std::string error;
    {
        // The inner scope destroys the recorder without Finish. That has to drop the part file,
        // leave the older recording untouched and clear Engine::BeforeTick.
        InputRecorder rec;
        ASSERT_TRUE(rec.Start(file, Header(), error)) << error;
        engine->Tick();
        EXPECT_EQ(files().size(), 2u) << "the part file sits beside the target";
    } // never finished
    EXPECT_EQ(files(), std::vector<std::string>{"run.zkin"});
    EXPECT_EQ(Text(), "an older recording\n");
    EXPECT_EQ(Engine::BeforeTick, nullptr) << "the engine's tick is no longer tapped";

    InputRecorder rec;
    // A failed Start must give a reason and leave the recorder usable, since the same object
    // starts again two lines down.
    EXPECT_FALSE(rec.Start(dir / "no-such-folder" / "x.zkin", Header(), error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(rec.Start(file, Header(), error)) << error;
    engine->Tick();
    ASSERT_TRUE(rec.Finish(1, error)) << error;
    // Finish has replaced the old recording under its own name and left no part file beside it.
    EXPECT_EQ(files(), std::vector<std::string>{"run.zkin"});
    EXPECT_TRUE(ParseInputRecording(Text(), "1.2.3", error)) << error;
}

} // namespace
