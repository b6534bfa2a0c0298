/*
 * Drives the UI through real pointer, text and key events and checks what reaches buttons, input
 * fields, a joystick and rectangles that follow world points. Tests build a small canvas tree,
 * then either let UiTestDriver press and release on an object found by path, or send UiInput
 * events at pixel positions when the press and the release must differ. Layout-dependent tests
 * call BuildDrawList first, since it places the rectangles for a given window size, and then read
 * positions or count vertices. UiInput and MainCamera hold state outside the fixture, so tests
 * must put both back.
 */
#include "UiTestSupport.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/MainCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FollowWorldPoint.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/VirtualJoystick.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zk {
namespace {

using test::MakeCanvas;
using test::MakeRect;

// The engine is a member, so it exists before SetUp runs and outlives TearDown. UiInput is reset
// on both sides because its state is static: a finger left down or a field left focused by one
// test would otherwise change the next.
class UiInputTest : public ::testing::Test {
protected:
    void SetUp() override { UiInput::Reset(); }
    void TearDown() override { UiInput::Reset(); }
    Engine engine;

    // Separate totals for the three button events, so a test can tell a press that was seen from
    // one that became a click.
    struct Counts {
        int Down = 0, Up = 0, Click = 0;
    };
    // The listeners hold counts by reference, so it must outlive the last event sent to the
    // button. The label is a child of the same size lying over the image, which means that a press
    // at the centre has to get past it to reach the button. Its text is the object's name, which
    // is what ReadText is compared with.
    Button& MakeButton(GameObject& parent, const char* name, Vec2 pos, Counts& counts)
    {
        GameObject& go = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, pos);
        go.AddComponent<Image>();
        Button& b = go.AddComponent<Button>();
        b.OnDown.AddListener([&counts] { ++counts.Down; });
        b.OnUp.AddListener([&counts] { ++counts.Up; });
        b.OnClick.AddListener([&counts] { ++counts.Click; });
        GameObject& label = MakeRect(go, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, {0, 0});
        label.AddComponent<Label>().SetText(name);
        return b;
    }
};

// Click answers false and leaves the reason in LastError when the path finds nothing, the object
// is inactive, or something else would take the press. The messages are matched by substring, so
// their remaining wording may change freely.
TEST_F(UiInputTest, TestDriverClicksByPathAndReadsLabels)
{
    GameObject& canvas = MakeCanvas();
    GameObject& popup = MakeRect(canvas, "Popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 600}, {0, 0});
    Counts yes, no;
    // At 200 wide and centred on -150 and 150, the buttons span -250 to -50 and 50 to 250. They
    // don't overlap, so neither can cover the other.
    MakeButton(popup, "Yes", {-150, 200}, yes);
    MakeButton(popup, "No", {150, 200}, no);
    EXPECT_TRUE(UiTestDriver::Click("Canvas/Popup/Yes")) << UiTestDriver::LastError();
    EXPECT_EQ(yes.Down, 1);
    EXPECT_EQ(yes.Up, 1);
    EXPECT_EQ(yes.Click, 1);
    EXPECT_EQ(no.Click, 0);
    EXPECT_EQ(UiTestDriver::ReadText("Canvas/Popup/No"), "No") << "the label of a button is read through it";
    EXPECT_EQ(UiTestDriver::ReadText("Canvas/Popup/No/Label"), "No");
    EXPECT_EQ(UiTestDriver::ReadText("Canvas/Popup"), "Yes") << "the first label below, depth first";
    // An object with no label at or below it gives no value, which is different from an empty
    // string. A missing path gives the same result.
    SceneManager::Active().CreateObject("Empty", &popup.transform());
    EXPECT_FALSE(UiTestDriver::ReadText("Canvas/Popup/Empty").has_value());
    EXPECT_FALSE(UiTestDriver::ReadText("Canvas/Nothing").has_value());

    // One path fails at its last step and the other at its root; both must be reported as a
    // missing object.
    struct Bad {
        const char* Path;
        const char* Error;
    } bad[] = {
        {"Canvas/Popup/Maybe", "no object"},
        {"Nowhere/Yes", "no object"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(UiTestDriver::Click(b.Path)) << b.Path;
        EXPECT_NE(UiTestDriver::LastError().find(b.Error), std::string::npos) << UiTestDriver::LastError();
    }
    // Find on the transform still returns a child that is inactive afterwards, and path lookup
    // does too: the error must be "not active", not "no object".
    popup.transform().Find("No")->gameObject().SetActive(false);
    EXPECT_FALSE(UiTestDriver::Click("Canvas/Popup/No"));
    EXPECT_NE(UiTestDriver::LastError().find("not active"), std::string::npos);
    // An inactive label can still be read (a popup's text set before it shows).
    EXPECT_EQ(UiTestDriver::ReadText("Canvas/Popup/No"), "No");

    // A dimming background on a higher canvas covers the popup: the click is refused, not faked.
    GameObject& over = MakeCanvas("Over", 10);
    GameObject& fade = MakeRect(over, "Fade", {0, 0}, {0, 0}, {1920, 1080}, {0, 0});
    fade.AddComponent<Image>();
    EXPECT_FALSE(UiTestDriver::Click("Canvas/Popup/Yes"));
    EXPECT_NE(UiTestDriver::LastError().find("covered by \"Fade\""), std::string::npos) << UiTestDriver::LastError();
    // Still 1 from the first click, which shows that the refused click sent no event to the button
    // underneath.
    EXPECT_EQ(yes.Click, 1);
}

TEST_F(UiInputTest, ClickNeedsPressAndReleaseOnTheSameButton)
{
    GameObject& canvas = MakeCanvas();
    Counts a, b;
    MakeButton(canvas, "A", {-300, 0}, a);
    MakeButton(canvas, "B", {300, 0}, b);
    // Raw positions are needed here because UiTestDriver::Click puts the press and the release on
    // the same object.
    Vec2 atA = *UiTestDriver::ScreenCenter("Canvas/A");
    Vec2 atB = *UiTestDriver::ScreenCenter("Canvas/B");

    // Pressed on A, slid to B, released: A hears the release, nobody clicks.
    UiInput::PointerDown(0, atA);
    // Capture is tracked per pointer id and lasts from a press on the UI until that pointer's
    // release, even while it is over another button.
    EXPECT_TRUE(UiInput::IsPointerCaptured(0));
    UiInput::PointerMove(0, atB);
    UiInput::PointerUp(0, atB);
    EXPECT_EQ(a.Down, 1);
    EXPECT_EQ(a.Up, 1);
    EXPECT_EQ(a.Click, 0);
    EXPECT_EQ(b.Down + b.Up + b.Click, 0);
    EXPECT_FALSE(UiInput::IsPointerCaptured(0));

    // Two fingers on two buttons at once.
    UiInput::PointerDown(1, atA);
    UiInput::PointerDown(2, atB);
    UiInput::PointerUp(2, atB);
    UiInput::PointerUp(1, atA);
    EXPECT_EQ(a.Click, 1);
    EXPECT_EQ(b.Click, 1);

    // An up with no down (focus came back mid-press) does nothing.
    UiInput::PointerUp(7, atA);
    // The two releases counted are the slide and the two-finger click; pointer 7 added none.
    EXPECT_EQ(a.Up, 2);
    // A press on empty screen is not captured by the UI.
    UiInput::PointerDown(3, {5, 5});
    EXPECT_FALSE(UiInput::IsPointerCaptured(3));
    UiInput::PointerUp(3, {5, 5});
}

// Interactable, on the button or on a group above it, blocks only the click; switching off the
// component blocks the press as well. Click on the driver still returns true in the first two
// cases, because its result says that the press was delivered, not that OnClick fired.
TEST_F(UiInputTest, NonInteractableButtonsDoNotClick)
{
    GameObject& canvas = MakeCanvas();
    Counts c;
    Button& button = MakeButton(canvas, "A", {0, 0}, c);
    button.Interactable = false;
    EXPECT_TRUE(UiTestDriver::Click("Canvas/A"));
    EXPECT_EQ(c.Down, 1) << "the press is still seen (feedback)";
    EXPECT_EQ(c.Click, 0);
    button.Interactable = true;
    UiGroup& group = canvas.AddComponent<UiGroup>();
    group.Interactable = false;
    EXPECT_TRUE(UiTestDriver::Click("Canvas/A"));
    EXPECT_EQ(c.Click, 0);
    group.Interactable = true;
    EXPECT_TRUE(UiTestDriver::Click("Canvas/A"));
    EXPECT_EQ(c.Click, 1);
    // A disabled button component gets nothing at all.
    button.SetEnabled(false);
    UiTestDriver::Click("Canvas/A");
    // Three presses came before: button not interactable, group not interactable, and both
    // interactable. The disabled component adds no fourth.
    EXPECT_EQ(c.Down, 3);
}

// Handlers may hide or destroy the very button whose event is being sent. OnUp is raised before
// OnClick, so whether the button is still active has to be checked between the two.
TEST_F(UiInputTest, AClickThatHidesItsButtonIsSafe)
{
    GameObject& canvas = MakeCanvas();
    Counts c;
    Button& button = MakeButton(canvas, "Close", {0, 0}, c);
    int clicks = 0;
    // Closing on release (as popups do) must not leave a click to a hidden object.
    button.OnUp.AddListener([&] { button.gameObject().SetActive(false); });
    button.OnClick.AddListener([&] { ++clicks; });
    UiTestDriver::Click("Canvas/Close");
    EXPECT_EQ(clicks, 0);
    // Destroying on click is deferred to the end of the frame: still safe to finish the event.
    button.gameObject().SetActive(true);
    // Placed 300 units away from the first button, which is active again and, at 80 high, would
    // otherwise take the press.
    Button& other = MakeButton(canvas, "Destroy", {0, 300}, c);
    other.OnClick.AddListener([&] { SceneManager::Active().Destroy(other.gameObject()); });
    EXPECT_TRUE(UiTestDriver::Click("Canvas/Destroy"));
    // Destroy only marks the object; the tick reaches the end of the frame, after which the path
    // no longer resolves.
    engine.Tick();
    EXPECT_EQ(UiTestDriver::Find("Canvas/Destroy"), nullptr);
}

// Follows one field through typing, the limit, deletion and both ways of ending an edit.
// OnValueChanged must fire once per actual change and OnEndEdit once per finished edit, so the
// recorded lists are compared whole: an extra or missing event fails the test.
TEST_F(UiInputTest, InputFieldTakesTypedTextWhileFocused)
{
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect(canvas, "Name", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80}, {0, 0});
    go.AddComponent<Image>();
    GameObject& textGo = MakeRect(go, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80}, {0, 0});
    GameObject& holderGo = MakeRect(go, "Placeholder", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80}, {0, 0});
    InputField& field = go.AddComponent<InputField>();
    field.TextComponent = &textGo.AddComponent<Label>();
    field.Placeholder = &holderGo.AddComponent<Label>();
    field.CharacterLimit = 6;
    std::vector<std::string> changes, ends;
    field.OnValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field.OnEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    // Runs a frame after the label references are set, so that the field starts with them in
    // place.
    engine.Tick();

    UiInput::TextInput("ignored");
    EXPECT_EQ(field.Text(), "") << "no focus, no typing";
    EXPECT_TRUE(holderGo.ActiveSelf());
    ASSERT_TRUE(UiTestDriver::Click("Canvas/Name"));
    EXPECT_TRUE(UiInput::WantsTextInput());
    UiInput::TextInput("恐龙");
    // The byte 0x01 is a control character and 0xFF can't occur in UTF-8, so only the three
    // characters of the tag are kept, making five in total.
    UiInput::TextInput("<b>\x01\xFF");
    // With five of six places used, x fits and y and z are cut off. The part that fits is kept
    // rather than the whole input being refused.
    UiInput::TextInput("xyz");
    EXPECT_EQ(field.Text(), "恐龙<b>x") << "limit counts characters, not bytes; junk dropped";
    EXPECT_EQ(textGo.GetComponent<Label>()->PlainText(), "恐龙<b>x") << "typed tags are shown as typed";
    // Each step removes a whole character, not a byte: six characters less five leaves the first
    // one, which takes three bytes in UTF-8.
    for (int i = 0; i < 5; ++i)
        UiInput::KeyBackspace();
    EXPECT_EQ(field.Text(), "恐");
    // Three entries come from typing and five from deleting. The text sent before the field had
    // focus left no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"恐龙", "恐龙<b>", "恐龙<b>x", "恐龙<b>", "恐龙<b", "恐龙<", "恐龙", "恐"}));
    UiInput::KeyReturn();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(UiInput::WantsTextInput());
    EXPECT_EQ(ends, (std::vector<std::string>{"恐"}));
    UiInput::TextInput("more");
    EXPECT_EQ(field.Text(), "恐");

    // A press elsewhere ends the edit too.
    ASSERT_TRUE(UiTestDriver::Click("Canvas/Name"));
    UiInput::PointerDown(0, {5, 5});
    UiInput::PointerUp(0, {5, 5});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends.size(), 2u);
    // Setting the same text again raises nothing.
    size_t before = changes.size();
    field.SetText("恐");
    EXPECT_EQ(changes.size(), before);
}

// The stick appears where the finger lands, and its value is the finger's offset from there
// divided by Radius, in canvas units. Pointer positions are window pixels, so the half-size window
// also checks the conversion between the two.
TEST_F(UiInputTest, FloatingJoystickFollowsTheFinger)
{
    GameObject& canvas = MakeCanvas();
    GameObject& area = MakeRect(canvas, "Stick", {0, 0}, {0, 0}, {960, 1080}, {0, 0});
    // Fully transparent, yet it must still take presses: it is the touch area, not something to
    // see.
    area.AddComponent<Image>().Color = {1, 1, 1, 0};
    GameObject& bg = MakeRect(area, "Background", {0, 0}, {0.5f, 0.5f}, {240, 240}, {200, 800});
    bg.AddComponent<Image>();
    GameObject& handle = MakeRect(bg, "Handle", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    handle.AddComponent<Image>();
    VirtualJoystick& stick = area.AddComponent<VirtualJoystick>();
    stick.Background = bg.GetComponent<RectTransform>();
    stick.Handle = handle.GetComponent<RectTransform>();
    stick.Radius = 100;
    // Awake ran before the references were set; set them in a construction scope in real scenes.
    bg.GetComponent<RectTransform>()->Hidden = true;

    UiDrawList list;
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {960, 540}); // half-size window
    // Taken as a baseline instead of assuming zero, so the checks don't depend on whether the
    // transparent area adds vertices. Each visible image then adds four, hence 8 for two.
    const size_t idleVertices = list.Vertices.size();

    UiInput::PointerDown(0, {150, 250});
    EXPECT_TRUE(stick.IsHeld());
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {960, 540});
    EXPECT_EQ(list.Vertices.size(), idleVertices + 8) << "background and handle show";
    Vec2 bgCenter = bg.GetComponent<RectTransform>()->ScreenCenter();
    EXPECT_NEAR(bgCenter.x, 150, 0.01f);
    EXPECT_NEAR(bgCenter.y, 250, 0.01f);

    struct Case {
        Vec2 To;
        Vec2 Value;
    } cases[] = {
        {{175, 250}, {0.5f, 0.0f}},  // 25 px = 50 canvas units at half scale
        {{150, 200}, {0.0f, 1.0f}},  // up on screen is +y
        {{150, 900}, {0.0f, -1.0f}}, // far past the radius: clamped
        {{151, 250}, {0.0f, 0.0f}},  // inside the dead zone
    };
    for (const Case& c : cases) {
        UiInput::PointerMove(0, c.To);
        EXPECT_NEAR(stick.Value().x, c.Value.x, 1e-3f) << c.To.x << "," << c.To.y;
        EXPECT_NEAR(stick.Value().y, c.Value.y, 1e-3f) << c.To.x << "," << c.To.y;
    }
    // The last case left the value at zero. Pushing the stick to its limit first makes it visible
    // if the second finger changes or clears it.
    UiInput::PointerMove(0, {150, 900});
    // A second finger on the area does not take over.
    UiInput::PointerDown(1, {400, 100});
    UiInput::PointerMove(1, {800, 100});
    UiInput::PointerUp(1, {800, 100});
    EXPECT_NEAR(stick.Value().y, -1.0f, 1e-3f);
    EXPECT_TRUE(stick.IsHeld());
    UiInput::PointerUp(0, {150, 900});
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(stick.Value(), Vec2(0.0f));
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {960, 540});
    EXPECT_EQ(list.Vertices.size(), idleVertices);

    // Switched off while held: it lets go.
    UiInput::PointerDown(0, {150, 250});
    UiInput::PointerMove(0, {200, 250});
    area.SetActive(false);
    EXPECT_EQ(stick.Value(), Vec2(0.0f));
}

// Placement happens inside BuildDrawList, so the list has to be rebuilt after each move of the
// target before the plate is looked at.
TEST_F(UiInputTest, WorldFollowerSitsOverItsTargetAndHidesBehindTheCamera)
{
    // A camera at the origin looking down +Z.
    Mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f);
    Mat4 view = glm::lookAtLH(Vec3(0.0f), Vec3(0, 0, 1), Vec3(0, 1, 0));
    MainCamera::Publish(proj * view, {1920, 1080});
    GameObject& target = SceneManager::Active().CreateObject("Zarvok");
    target.transform().SetPosition({0, 0, 10});
    GameObject& canvas = MakeCanvas();
    // With a pivot of {0.5, 1.0} the bottom centre is what gets placed. The point projects to
    // (960, 540) and the offset lifts it by 10, so the lower edge lands at 530.
    GameObject& plate = MakeRect(canvas, "Plate", {0, 0}, {0.5f, 1.0f}, {200, 40}, {0, 0});
    plate.AddComponent<Image>();
    FollowWorldPoint& follow = plate.AddComponent<FollowWorldPoint>();
    follow.Target = &target;
    follow.ScreenOffset = {0, -10};

    UiDrawList list;
    UiSystem& ui = SceneManager::Active().Service<UiSystem>();
    ui.BuildDrawList(list, {1920, 1080});
    EXPECT_TRUE(follow.OnScreen());
    UiRect r = plate.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.Center().x, 960, 0.1f);
    EXPECT_NEAR(r.Max.y, 530, 0.1f) << "bottom centre just above the point";
    // Dividing by the negative depth would still give the middle of the screen, so the follower
    // has to check which side of the camera the point is on.
    target.transform().SetPosition({0, 0, -10});
    ui.BuildDrawList(list, {1920, 1080});
    EXPECT_FALSE(follow.OnScreen());
    EXPECT_TRUE(list.Vertices.empty());
    // The target eaten: the plate hides instead of pointing at a stale place.
    target.transform().SetPosition({0, 0, 10});
    SceneManager::Active().Destroy(target);
    engine.Tick();
    ui.BuildDrawList(list, {1920, 1080});
    EXPECT_TRUE(list.Vertices.empty());
    // The published camera outlives this test's scene and the fixture doesn't reset it, so a plain
    // matrix is put back.
    MainCamera::Publish(Mat4(1.0f), {1920, 1080});
}

// With the 50 margin, the marker's centre may range over x 50 to 1870 and y 250 to 1030. Exactly
// one of the two looks shows at a time, depending on whether the target is in view.
TEST_F(UiInputTest, AnEdgeIndicatorKeepsToItsAreaAndSwitchesLooksOutOfView)
{
    // A camera at the origin looking down +Z; the indicator's area is the
    // screen less 200 pixels at the top.
    Mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f);
    Mat4 view = glm::lookAtLH(Vec3(0.0f), Vec3(0, 0, 1), Vec3(0, 1, 0));
    MainCamera::Publish(proj * view, {1920, 1080});
    GameObject& target = SceneManager::Active().CreateObject("Rival");
    GameObject& canvas = MakeCanvas();
    GameObject& area = MakeRect(canvas, "Area", {0, 0}, {0, 0}, {1920, 880}, {0, 200});
    GameObject& marker = MakeRect(area, "Marker", {0, 0}, {0.5f, 0.5f}, {40, 40}, {0, 0});
    FollowWorldPoint& follow = marker.AddComponent<FollowWorldPoint>();
    follow.Target = &target;
    follow.ClampToEdge = true;
    follow.EdgeMargin = 50.0f;
    GameObject& on = MakeRect(marker, "On", {0, 0}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    on.AddComponent<Image>();
    GameObject& off = MakeRect(marker, "Off", {0, 0}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    off.AddComponent<Image>();
    follow.OnScreenLook = on.GetComponent<RectTransform>();
    follow.OffScreenLook = off.GetComponent<RectTransform>();
    UiDrawList list;
    UiSystem& ui = SceneManager::Active().Service<UiSystem>();
    auto centre = [&] { return marker.GetComponent<RectTransform>()->ScreenRect().Center(); };

    struct Case {
        Vec3 Where;
        bool InView;
        Vec2 At; // NAN: any point on the area's edge
        float Slack = 0.5f;
    };
    // NaN never equals itself, so the loop has to use isnan to recognise it. Only x is examined.
    const float any = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {{0, 0, 10}, true, {960, 540}},            // in the middle of the screen
        {{100, 0, 10}, false, {1870, 630}, 12.0f}, // far right: the right edge, near the area's centre line
        {{0, 100, 10}, false, {960, 250}},         // far up: held below the area's top, not the screen's
        {{0, 0, -10}, false, {any, any}},          // behind the camera: on an edge still
    };
    for (const Case& c : cases) {
        target.transform().SetPosition(c.Where);
        ui.BuildDrawList(list, {1920, 1080});
        EXPECT_EQ(follow.OnScreen(), c.InView);
        EXPECT_EQ(follow.AtEdge(), !c.InView);
        EXPECT_EQ(on.GetComponent<RectTransform>()->Hidden, !c.InView);
        EXPECT_EQ(off.GetComponent<RectTransform>()->Hidden, c.InView);
        const Vec2 p = centre();
        if (std::isnan(c.At.x)) {
            const bool onEdge = std::abs(p.x - 50) < 0.5f || std::abs(p.x - 1870) < 0.5f || std::abs(p.y - 250) < 0.5f ||
                                std::abs(p.y - 1030) < 0.5f;
            EXPECT_TRUE(onEdge) << p.x << "," << p.y;
        } else {
            EXPECT_NEAR(p.x, c.At.x, c.Slack);
            EXPECT_NEAR(p.y, c.At.y, c.Slack);
        }
    }
    MainCamera::Publish(Mat4(1.0f), {1920, 1080});
}

// Persistent UI wins over scene UI even with a sort order of 0 against 500, so the order compares
// canvases only within their own group. Presses must follow the same order as drawing, or a
// visible overlay would let them through.
TEST_F(UiInputTest, PersistentUiDrawnOverTheSceneTakesThePressFirst)
{
    GameObject& canvas = MakeCanvas("Canvas", 500);
    Counts game, overlay;
    MakeButton(canvas, "A", {0, 0}, game);
    GameObject& top = SceneManager::Persistent().CreateObject("Top");
    top.AddComponent<Canvas>().SortOrder = 0; // drawn after the scene whatever the order: it is on top
    GameObject& cover = SceneManager::Persistent().CreateObject("Cover", &top.transform());
    cover.AddComponent<RectTransform>().Stretch();
    cover.AddComponent<Image>();
    cover.AddComponent<Button>().OnClick.AddListener([&overlay] { ++overlay.Click; });

    Vec2 at = *UiTestDriver::ScreenCenter("Canvas/A");
    UiInput::PointerDown(0, at);
    UiInput::PointerUp(0, at);
    EXPECT_EQ(overlay.Click, 1);
    EXPECT_EQ(game.Down, 0);
    EXPECT_FALSE(UiTestDriver::Click("Canvas/A"));
    EXPECT_NE(UiTestDriver::LastError().find("covered by \"Cover\""), std::string::npos) << UiTestDriver::LastError();

    // Out of the way, the scene's UI gets its presses again; so does a spot the cover leaves free.
    cover.SetActive(false);
    UiInput::PointerDown(0, at);
    UiInput::PointerUp(0, at);
    EXPECT_EQ(game.Click, 1);
    cover.SetActive(true);
    // Shrunk to the top left 100 by 100 pixels, the cover is active but no longer reaches the
    // button at (960, 540).
    cover.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {100, 100}, {0, 0});
    EXPECT_TRUE(UiTestDriver::Click("Canvas/A")) << UiTestDriver::LastError();
    EXPECT_EQ(game.Click, 2);
}

} // namespace
} // namespace zk
