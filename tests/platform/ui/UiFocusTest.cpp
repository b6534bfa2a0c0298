// Keyboard and controller focus on hand-built screens: keys are fed to the
// input as the front end feeds them, and the focus steps in the engine's tick.

#include "UiTestSupport.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecording.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <map>
#include <string>
#include <vector>

namespace zk {
namespace {

using test::MakeCanvas;
using test::MakeRect;

UiRect At(float x, float y) { return {{x - 50.0f, y - 20.0f}, {x + 50.0f, y + 20.0f}}; }

TEST(UiFocusNearest, FollowsTheRowOrColumnBeforeADiagonal)
{
    const UiRect from = At(500, 500);
    // 0: right, far, same row; 1: right, near, well off the row; 2: up; 3: left-down; 4: level with `from` vertically.
    const std::vector<UiRect> targets = {At(900, 500), At(600, 800), At(500, 200), At(300, 700), At(800, 500)};
    struct Case {
        UiFocus::Move Move;
        int Want;
        const char* Why;
    };
    const Case cases[] = {
        {UiFocus::Move::Right, 4, "the nearest of the row"},
        {UiFocus::Move::Up, 2, "straight up"},
        {UiFocus::Move::Down, 1, "the one below, though aside"},
        {UiFocus::Move::Left, 3, "the only one to the left"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UiFocus::Nearest(from, c.Move, targets), c.Want) << c.Why;

    // Only what lies ahead counts: nothing above a top row, nothing beside a lone button.
    EXPECT_EQ(UiFocus::Nearest(At(500, 100), UiFocus::Move::Up, targets), -1);
    EXPECT_EQ(UiFocus::Nearest(from, UiFocus::Move::Left, std::vector<UiRect>{At(500, 500), At(500, 900)}), -1)
        << "a button straight below is not to the left";
    // A diagonal neighbour wins over a far one in line only when it is much nearer.
    EXPECT_EQ(UiFocus::Nearest(from, UiFocus::Move::Right, std::vector<UiRect>{At(1500, 500), At(560, 530)}), 1);
}

class UiFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Input::Reset();
        UiInput::Reset();
    }
    void TearDown() override
    {
        UiInput::Reset();
        Input::Reset();
    }

    Engine engine;
    std::map<std::string, int> clicks, downs;

    Button& MakeButton(GameObject& parent, const char* name, Vec2 pos)
    {
        GameObject& go = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, pos);
        go.AddComponent<Image>();
        Button& b = go.AddComponent<Button>();
        std::string key = name;
        b.OnClick.AddListener([this, key] { ++clicks[key]; });
        b.OnDown.AddListener([this, key] { ++downs[key]; });
        return b;
    }

    // A full-screen screen over everything before it: its fade takes the presses.
    GameObject& MakePopup(const char* name, int sortOrder)
    {
        GameObject& canvas = MakeCanvas(name, sortOrder);
        GameObject& fade = MakeRect(canvas, "Fade", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fade.GetComponent<RectTransform>()->Stretch();
        fade.AddComponent<Image>().Color = Vec4(0, 0, 0, 0.5f);
        return canvas;
    }

    // A key pressed and let go, a tick each, as the front end delivers them.
    void Tap(Key k)
    {
        Input::PressKey(k);
        Tick();
        Input::ReleaseKey(k);
        Tick();
    }
    void Tick()
    {
        engine.Tick();
        Input::EndTick();
    }
    static std::string FocusName()
    {
        GameObject* f = UiFocus::Focused();
        return f ? f->Name() : std::string("(none)");
    }
};

TEST_F(UiFocusTest, ArrowsWalkTheButtonsThatTakePressesAndReturnClicksThroughTheUi)
{
    GameObject& canvas = MakeCanvas();
    // Under the rest, a tap-anywhere catcher over the whole screen.
    MakeButton(canvas, "CatchAll", {0, 0}).gameObject().GetComponent<RectTransform>()->Stretch();
    MakeButton(canvas, "TopLeft", {-300, -100});
    MakeButton(canvas, "TopRight", {300, -100}).Default = true;
    MakeButton(canvas, "Disabled", {0, -100}).Interactable = false;
    MakeButton(canvas, "Passed", {0, 100}).Focusable = false;
    MakeButton(canvas, "Hidden", {300, 100}).gameObject().SetActive(false);
    MakeButton(canvas, "BottomLeft", {-300, 100});
    Tick();
    EXPECT_EQ(UiFocus::Focused(), nullptr) << "no focus before a key";
    EXPECT_FALSE(UiFocus::RingShown());

    Tap(Key::Left);
    EXPECT_EQ(FocusName(), "TopRight") << "the first key lands on the default button without moving";
    EXPECT_TRUE(UiFocus::RingShown());
    Tap(Key::Left);
    EXPECT_EQ(FocusName(), "TopLeft") << "past the disabled button and the catcher";
    Tap(Key::Down);
    EXPECT_EQ(FocusName(), "BottomLeft");
    Tap(Key::Right);
    EXPECT_EQ(FocusName(), "TopRight") << "past the non-focusable and the hidden buttons of its row";
    Tap(Key::Up);
    EXPECT_EQ(FocusName(), "TopRight") << "nothing above: it stays";

    Tap(Key::Return);
    Tap(Key::Space);
    EXPECT_EQ(clicks["TopRight"], 2) << "Return and Space click the focused button";
    EXPECT_EQ(downs["TopRight"], 2) << "as a press and release: the button's feedback runs";
    EXPECT_EQ(clicks.size(), 1u);

    // The pointer hides the ring; the focus stays for the next key.
    UiInput::PointerMove(0, {10, 10});
    EXPECT_FALSE(UiFocus::RingShown());
    Tap(Key::Left);
    EXPECT_EQ(FocusName(), "TopLeft");
}

TEST_F(UiFocusTest, APopupKeepsTheFocusAndEscapeClosesOnlyTheTopOne)
{
    GameObject& menu = MakeCanvas("Menu");
    MakeButton(menu, "Deploy", {0, 0}).Default = true;
    MakeButton(menu, "MenuBack", {-500, -300}).Cancel = true;
    GameObject& lower = MakePopup("Lower", 10);
    MakeButton(lower, "LowerOk", {0, 200}).Default = true;
    Button& lowerClose = MakeButton(lower, "LowerClose", {400, -200});
    lowerClose.Cancel = true;
    lowerClose.OnClick.AddListener([&lower] { lower.SetActive(false); });
    GameObject& top = MakePopup("Top", 20);
    MakeButton(top, "TopLeft", {-100, 0});
    MakeButton(top, "TopRight", {200, 0});
    Button& topClose = MakeButton(top, "TopClose", {400, -200});
    topClose.Cancel = true;
    topClose.OnClick.AddListener([&top] { top.SetActive(false); });
    Tick();

    Tap(Key::Down);
    EXPECT_EQ(FocusName(), "TopLeft") << "no default on the top screen: the one nearest the middle, not its close";
    for (Key k : {Key::Right, Key::Right, Key::Down, Key::Down, Key::Left})
        Tap(k);
    EXPECT_NE(FocusName().rfind("Top", 0), std::string::npos) << FocusName() << ": the focus stays on the top screen";

    Input::PressKey(Key::Escape);
    Tick();
    EXPECT_EQ(clicks["TopClose"], 1);
    EXPECT_EQ(clicks["LowerClose"], 0) << "one Escape, one screen";
    EXPECT_FALSE(top.ActiveSelf());
    EXPECT_TRUE(lower.ActiveSelf());
    Input::ReleaseKey(Key::Escape);
    Tick();

    Tap(Key::Return);
    EXPECT_EQ(clicks["LowerOk"], 1) << "the key after a screen closes lands on the next one's default";
    Tap(Key::Escape);
    EXPECT_FALSE(lower.ActiveSelf());
    EXPECT_EQ(clicks["MenuBack"], 0);
    Tap(Key::Return);
    EXPECT_EQ(clicks["Deploy"], 1);
}

TEST_F(UiFocusTest, KeysTheFocusUsesAreConsumedAndTheOthersLeftToTheGame)
{
    GameObject& canvas = MakeCanvas();
    MakeButton(canvas, "Only", {0, 0});
    Tick();
    // Escape with nothing to close stays for the game (a level pauses on it).
    Input::PressKey(Key::Escape);
    engine.Tick();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    Input::EndTick();
    Input::ReleaseKey(Key::Escape);
    // An arrow that moves nothing stays too (a screen that closes on any key sees it).
    Input::PressKey(Key::Up);
    engine.Tick();
    EXPECT_TRUE(Input::GetKeyDown(Key::Up));
    Input::EndTick();
    Input::ReleaseKey(Key::Up);
    // A pressed Return is the button's alone.
    Input::PressKey(Key::Return);
    engine.Tick();
    EXPECT_FALSE(Input::GetKeyDown(Key::Return));
    EXPECT_TRUE(Input::GetKey(Key::Return)) << "still held";
    EXPECT_EQ(clicks["Only"], 1);
    Input::EndTick();
}

TEST_F(UiFocusTest, TheStickStepsPastItsLeanAndRepeatsWhileHeld)
{
    GameObject& canvas = MakeCanvas();
    for (int i = 0; i < 6; ++i)
        MakeButton(canvas, ("B" + std::to_string(i)).c_str(), {-700.0f + 300.0f * float(i), 0.0f});
    Tick();
    Tap(Key::Right);
    ASSERT_EQ(FocusName(), "B2") << "lands on the one nearest the middle";

    Input::SetControllerStick({0.4f, 0.1f}); // leaning, not yet over
    Tick();
    EXPECT_EQ(FocusName(), "B2");
    Input::SetControllerStick({0.9f, 0.2f});
    Tick();
    EXPECT_EQ(FocusName(), "B3") << "one step as it leans over";
    for (int i = 0; i < UiFocus::RepeatDelayTicks - 1; ++i)
        Tick();
    EXPECT_EQ(FocusName(), "B3") << "no repeat before the delay";
    Tick();
    EXPECT_EQ(FocusName(), "B4");
    for (int i = 0; i < UiFocus::RepeatTicks; ++i)
        Tick();
    EXPECT_EQ(FocusName(), "B5");
    Input::SetControllerStick({0.5f, 0.0f}); // between rest and lean: still held, nothing to the right
    Tick();
    Input::SetControllerStick({0.0f, 0.0f});
    Tick();
    Input::SetControllerStick({-0.8f, 0.1f});
    Tick();
    EXPECT_EQ(FocusName(), "B4") << "back to rest, then over to the left";
    Input::SetControllerStick({0.0f, 0.0f});

    // A held arrow repeats the same way.
    Input::PressKey(Key::Left);
    for (int i = 0; i < 1 + UiFocus::RepeatDelayTicks; ++i)
        Tick();
    EXPECT_EQ(FocusName(), "B2");
    Input::ReleaseKey(Key::Left);
}

TEST_F(UiFocusTest, TheNameFieldTakesFocusAndKeepsItsKeysWhileTyping)
{
    GameObject& canvas = MakeCanvas();
    GameObject& box = MakeRect(canvas, "Name", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80}, {0, -100});
    box.AddComponent<Image>();
    GameObject& text = MakeRect(box, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80}, {0, 0});
    InputField& field = box.AddComponent<InputField>();
    field.TextComponent = &text.AddComponent<Label>();
    MakeButton(canvas, "Share", {0, 100}).Default = true;
    Tick();
    Tap(Key::Up);
    Tap(Key::Up);
    EXPECT_EQ(FocusName(), "Name");
    Tap(Key::Return);
    ASSERT_TRUE(field.IsFocused()) << "Return opens the field for typing";
    UiInput::TextInput("Rex");
    Tap(Key::Down);
    Tap(Key::Space);
    EXPECT_TRUE(field.IsFocused()) << "arrows and Space belong to the text";
    EXPECT_EQ(FocusName(), "Name");
    Tap(Key::Return);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(field.Text(), "Rex");
    EXPECT_EQ(clicks["Share"], 0) << "the Return that ended the edit pressed nothing else";
}

TEST_F(UiFocusTest, TheRingFramesTheFocusedButtonAndGoesWhenItIsCovered)
{
    test::MemoryTextureStore store;
    GameObject& canvas = MakeCanvas();
    MakeButton(canvas, "A", {0, 0}).gameObject().GetComponent<Image>()->Color = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
    Tick();
    const Vec2 screen(1920, 1080);
    UiDrawList list;
    // The button spans x 860..1060, y 500..580; the ring sits just outside it.
    auto ringPixels = [&] {
        UiSystem::BuildFrame(list, screen);
        return test::Rasterise(list, store, 1920, 1080).CountLit(850, 490, 1070, 499, 150);
    };
    EXPECT_EQ(ringPixels(), 0) << "no ring before a key";
    Tap(Key::Down);
    ASSERT_EQ(FocusName(), "A");
    EXPECT_GT(ringPixels(), 200) << "a light band above the button";
    EXPECT_EQ(test::Rasterise(list, store, 1920, 1080).CountLit(880, 520, 1040, 560, 20), 0)
        << "the button itself is left as it is";
    UiInput::PointerMove(0, {5, 5});
    EXPECT_EQ(ringPixels(), 0) << "the mouse hides it";
    Tap(Key::Down);
    EXPECT_GT(ringPixels(), 200);

    MakePopup("Cover", 5);
    Tick();
    EXPECT_EQ(ringPixels(), 0) << "no ring on a button under a screen";
}

// The focus decides from the input state of the tick, which recordings keep:
// a replay presses the same button at the same tick, and its click is no
// pointer event of its own (a replay would drop it as live input).
TEST_F(UiFocusTest, KeyPressesReplayFromTheRecordedInputState)
{
    GameObject& canvas = MakeCanvas();
    MakeButton(canvas, "Left", {-300, 0});
    MakeButton(canvas, "Right", {300, 0}).Default = true;
    Tick();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zk_focus_" + std::to_string(::getpid()) + ".zkin");
    std::string error;
    {
        InputRecorder recorder;
        InputRecordingHeader header;
        header.Version = "test";
        header.Screen = Vec2(1920.0f, 1080.0f);
        ASSERT_TRUE(recorder.Start(file, header, error)) << error;
        Tap(Key::Left); // lands on the default
        Tap(Key::Left);
        Tap(Key::Return);
        ASSERT_TRUE(recorder.Finish(0, error)) << error;
    }
    ASSERT_EQ(clicks["Left"], 1);
    std::optional<InputRecordingFile> recording = ReadInputRecording(file, "test", error);
    std::filesystem::remove(file);
    ASSERT_TRUE(recording) << error;
    for (const RecordedInput& in : recording->Inputs)
        EXPECT_EQ(in.What, RecordedInput::Kind::State);

    UiInput::Reset();
    clicks.clear();
    InputPlayer player;
    player.Start(*recording);
    for (uint32_t i = 0; i < recording->Ticks; ++i) {
        Input::PressKey(Key::Right); // live keys the replay must not see
        Tick();
        Input::ReleaseKey(Key::Right);
    }
    player.Stop();
    EXPECT_EQ(clicks["Left"], 1) << "the replay pressed what the run pressed";
    EXPECT_EQ(clicks["Right"], 0);
}

} // namespace
} // namespace zk
