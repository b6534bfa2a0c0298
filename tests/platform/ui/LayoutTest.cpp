/*
 * Builds small UI trees, lays them out for a given screen size and checks where the rectangles
 * land, what goes into the draw list and what a raycast hits. Most tests use one fixture, whose
 * Build call runs the layout as part of drawing; the screen rectangles are read only after that.
 * Expected positions are window pixels with y growing downwards, for a 1920x1080 reference. The
 * Screen's size and safe area are set through static calls, so a test that changes them puts them
 * back. The last test, outside the fixture, covers which size a layout uses before and after the
 * first draw.
 */
#include "UiTestSupport.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zk {
namespace {

using test::MakeCanvas;
using test::MakeRect;

class LayoutTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so each one starts with its own engine. It
    // must exist before a canvas is made or a service is looked up in the active scene.
    Engine engine;
    UiSystem& ui() { return SceneManager::Active().Service<UiSystem>(); }
    // Tests that only need positions drop the returned list: the call is made for its side effect,
    // the layout behind ScreenRect. After changing a rectangle, call it again before reading.
    UiDrawList Build(Vec2 screen = {1920, 1080})
    {
        UiDrawList list;
        ui().BuildDrawList(list, screen);
        return list;
    }
    // Compares all four edges within a hundredth of a pixel. The text names the widget in a
    // failure, since one test checks many rectangles.
    static void ExpectRect(const UiRect& r, Vec2 min, Vec2 max, const char* what)
    {
        EXPECT_NEAR(r.Min.x, min.x, 0.01f) << what;
        EXPECT_NEAR(r.Min.y, min.y, 0.01f) << what;
        EXPECT_NEAR(r.Max.x, max.x, 0.01f) << what;
        EXPECT_NEAR(r.Max.y, max.y, 0.01f) << what;
    }
};

// Match chooses between the width ratio (0) and the height ratio (1). At 1280x720 both are 2/3, so
// it makes no difference. At 3840x1080 they are 2 and 1, and 0.5 gives their geometric mean,
// sqrt(2), not the average of 1.5.
TEST_F(LayoutTest, CanvasScaleFollowsTheWindow)
{
    struct Case {
        Vec2 Screen;
        float Match;
        float Scale;
    } cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},
        {{1280, 720}, 0.5f, 2.0f / 3.0f},
        {{1280, 720}, 0.0f, 2.0f / 3.0f},
        // A wide phone: width 2x, height 1x of the reference.
        {{3840, 1080}, 0.0f, 2.0f},
        {{3840, 1080}, 1.0f, 1.0f},
        {{3840, 1080}, 0.5f, std::sqrt(2.0f)},
        // A zero-size window (minimised) must not scale to nothing or divide by zero.
        {{0, 0}, 0.5f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFor(c.Screen, {1920, 1080}, c.Match), c.Scale, 1e-4f)
            << c.Screen.x << "x" << c.Screen.y << " match " << c.Match;
}

// Expand takes the smaller of the two ratios, so no part of the reference is cut off. For 1024x768
// these are 0.533 and 0.711; dividing by 0.533 gives 1920x1440 canvas units.
TEST_F(LayoutTest, ExpandKeepsTheWholeReferenceAreaOnEveryShape)
{
    struct Case {
        Vec2 Screen;
        Vec2 Canvas; // canvas units the screen spans
    } cases[] = {
        {{1280, 720}, {1920, 1080}},
        {{2340, 1080}, {2340, 1080}}, // wider: more width, the height kept
        {{1024, 768}, {1920, 1440}},  // squarer: more height, the width kept
        {{720, 1280}, {1920, 3413.33f}},
    };
    for (const Case& c : cases) {
        const float scale = Canvas::ExpandScaleFor(c.Screen, {1920, 1080});
        EXPECT_NEAR(c.Screen.x / scale, c.Canvas.x, 0.01f) << c.Screen.x << "x" << c.Screen.y;
        EXPECT_NEAR(c.Screen.y / scale, c.Canvas.y, 0.01f) << c.Screen.x << "x" << c.Screen.y;
    }
    // A window without a size falls back to scale 1, so callers can divide by the result.
    EXPECT_EQ(Canvas::ExpandScaleFor({0, 0}, {1920, 1080}), 1.0f);
}

// Shows which rectangles the safe area moves: those held to a screen edge, also through a parent
// that reaches that edge, but not stretched backgrounds or anything inside a centred panel.
TEST_F(LayoutTest, EdgeWidgetsKeepToTheSafeAreaWhileBackgroundsFillTheScreen)
{
    // A notch phone in landscape: 2340x1080 keeps a strip at each short end.
    const Vec2 screen(2340, 1080);
    // The strip is computed from the constant, so the expected values follow if the share changes.
    // The insets run left, top, right, bottom.
    const float strip = 2340 * Screen::NotchShare;
    ASSERT_EQ(Screen::SafeArea(screen), (SafeInsets{strip, 0, strip, 0}));
    EXPECT_EQ(Screen::SafeArea(Vec2(1280, 720)), SafeInsets{}) << "16:9 has no notch";
    EXPECT_EQ(Screen::SafeArea(Vec2(1024, 768)), SafeInsets{});

    GameObject& canvas = MakeCanvas();
    GameObject& corner = MakeRect(canvas, "corner", {0, 0}, {0, 0}, {100, 50}, {10, 20});
    GameObject& right = MakeRect(canvas, "right", {1, 0.5f}, {1, 0.5f}, {100, 50}, {-10, 0});
    GameObject& centre = MakeRect(canvas, "centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0});
    GameObject& back = SceneManager::Active().CreateObject("back", &canvas.transform());
    back.AddComponent<RectTransform>().Stretch();
    // A bar along the bottom edge, and a button at its left end.
    GameObject& bar = MakeRect(canvas, "bar", {0, 1}, {0, 1}, {0, 100}, {0, 0});
    // Moving the right anchor to 1 stretches the bar across the canvas. Its size of 0 in x then
    // means no extra width beyond the anchors.
    bar.GetComponent<RectTransform>()->AnchorMax = {1, 1};
    GameObject& button = MakeRect(bar, "button", {0, 0.5f}, {0, 0.5f}, {80, 80}, {0, 0});
    // A panel in the middle reaches no notch: its own corner child is not moved.
    GameObject& inner = MakeRect(centre, "inner", {0, 0}, {0, 0}, {10, 10}, {0, 0});
    auto rect = [](GameObject& go) { return go.GetComponent<RectTransform>()->ScreenRect(); };

    Build(screen);
    ExpectRect(rect(corner), {strip + 10, 20}, {strip + 110, 70}, "corner, inside the left strip");
    ExpectRect(rect(right), {2340 - strip - 110, 515}, {2340 - strip - 10, 565}, "right edge");
    ExpectRect(rect(centre), {1070, 490}, {1270, 590}, "centre, unmoved");
    ExpectRect(rect(back), {0, 0}, {2340, 1080}, "background under the notches");
    ExpectRect(rect(bar), {0, 980}, {2340, 1080}, "bar across the whole bottom");
    // The bar spans the screen and stays at x = 0, but its button is shifted by the strip.
    // Vertically it is centred in the bar: 980 + (100 - 80) / 2 = 990.
    ExpectRect(rect(button), {strip, 990}, {strip + 80, 1070}, "the bar's end button");
    ExpectRect(rect(inner), {1070, 490}, {1080, 500}, "inside the centred panel");

    // The platform's own insets win over the rule, and the canvas may ignore them.
    Screen::SetSafeArea(SafeInsets{50, 0, 0, 30});
    // This shape has no notch of its own, so any shift must come from the insets just set. The
    // corner goes to 50 + 10 = 60, and the button rises by 30, from 990 - 30 = 960 to 1040.
    Build({1920, 1080});
    ExpectRect(rect(corner), {60, 20}, {160, 70}, "set insets");
    ExpectRect(rect(button), {50, 960}, {130, 1040}, "set insets, the bottom too");
    canvas.GetComponent<Canvas>()->KeepSafeArea = false;
    Build({1920, 1080});
    ExpectRect(rect(corner), {10, 20}, {110, 70}, "a canvas without a safe area");
    // Clears the override, which is set through a static call, so the rule by screen shape applies
    // again for later tests.
    Screen::SetSafeArea(std::nullopt);
}

// The anchor picks a point of the parent, the position is an offset from it, and the pivot is the
// point of the rectangle put there. For the bottom-right case that is 1920 - 10 = 1910 and 1080 -
// 20 = 1060 for the far corner, and the size is taken off towards the top left.
TEST_F(LayoutTest, AnchorsPivotSizeAndPositionPlaceTheRectangle)
{
    GameObject& canvas = MakeCanvas();
    struct Case {
        const char* Name;
        Vec2 Anchor, Pivot, Size, Position;
        Vec2 Min, Max; // window pixels at 1920x1080
    } cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {860, 490}, {1060, 590}},
        {"top-left corner", {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20}, {110, 70}},
        {"bottom-right, pivot bottom-right", {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {1810, 1010}, {1910, 1060}},
        {"top centre, moved down", {0.5f, 0}, {0.5f, 0}, {300, 80}, {0, 40}, {810, 40}, {1110, 120}},
    };
    for (const Case& c : cases)
        MakeRect(canvas, c.Name, c.Anchor, c.Pivot, c.Size, c.Position);
    // Fill a rectangle inside margins: left 100, top 50, right 200, bottom 150.
    GameObject& stretched = SceneManager::Active().CreateObject("stretched", &canvas.transform());
    // The second pair is measured inwards from the right and bottom edges: 1920 - 200 = 1720 and
    // 1080 - 150 = 930.
    stretched.AddComponent<RectTransform>().Stretch({100, 50}, {200, 150});
    Build();
    for (const Case& c : cases) {
        // The case name is also the object's name and the key of this lookup, so names in the
        // table must differ.
        auto* rt = canvas.transform().Find(c.Name)->gameObject().GetComponent<RectTransform>();
        ExpectRect(rt->ScreenRect(), c.Min, c.Max, c.Name);
    }
    ExpectRect(stretched.GetComponent<RectTransform>()->ScreenRect(), {100, 50}, {1720, 930}, "stretched");

    // The same layout in a 1280x720 window is the reference scaled by 2/3.
    Build({1280, 720});
    auto* corner = canvas.transform().Find("top-left corner")->gameObject().GetComponent<RectTransform>();
    ExpectRect(corner->ScreenRect(), Vec2(10, 20) * (2.0f / 3.0f), Vec2(110, 70) * (2.0f / 3.0f), "scaled");
}

// Scaling by half about the centre (960, 540) turns 400x200 into 200x100, so the left edge is 960
// - 100 = 860. The child keeps the panel's top-left corner and shrinks from 100 to 50 pixels.
TEST_F(LayoutTest, LocalScaleAndRotationApplyAroundThePivotAndReachChildren)
{
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {0, 0});
    GameObject& child = MakeRect(panel, "Child", {0, 0}, {0, 0}, {100, 100}, {0, 0});
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    Build();
    ExpectRect(panel.GetComponent<RectTransform>()->ScreenRect(), {860, 490}, {1060, 590}, "panel at half size");
    ExpectRect(child.GetComponent<RectTransform>()->ScreenRect(), {860, 490}, {910, 540}, "child shrinks with it");

    // Back to full size first, so the rotation is measured alone.
    panel.transform().SetLocalScale({1, 1, 1});
    panel.transform().SetLocalEulerAngles({0, 0, 90});
    Build();
    // Turned a quarter around its centre: 400x200 becomes 200x400 on screen.
    ExpectRect(panel.GetComponent<RectTransform>()->ScreenRect(), {860, 340}, {1060, 740}, "rotated panel");
}

// Reads the drawing order from the vertex list: what comes later is painted over what came before.
// The canvas sort order is applied first, then the order of siblings within a canvas.
TEST_F(LayoutTest, DrawingFollowsSiblingOrderAndCanvasSortOrder)
{
    // Created first but sorted above: drawn last.
    GameObject& top = MakeCanvas("Top", 10);
    GameObject& bottom = MakeCanvas("Bottom", 0);
    auto color = [](GameObject& go, Vec4 c) { go.AddComponent<Image>().Color = c; };
    GameObject& a = MakeRect(bottom, "A", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    GameObject& b = MakeRect(bottom, "B", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    GameObject& t = MakeRect(top, "T", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    color(a, {1, 0, 0, 1});
    color(b, {0, 1, 0, 1});
    color(t, {0, 0, 1, 1});
    // Each image is one quad of four vertices in a single colour, so every fourth vertex names one
    // image. Red is in the lowest byte and is tested first, which is why white also reads as r.
    auto order = [&] {
        UiDrawList list = Build();
        std::string s;
        for (size_t i = 0; i < list.Vertices.size(); i += 4) {
            uint32_t c = list.Vertices[i].Color;
            s += (c & 0xFF) ? 'r' : (c & 0xFF00) ? 'g' : 'b';
        }
        return s;
    };
    EXPECT_EQ(order(), "rgb");
    a.transform().SetAsLastSibling();
    EXPECT_EQ(order(), "grb");

    // A nested canvas that overrides sorting leaves its parent's order.
    GameObject& nested = MakeRect(top, "Nested", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();
    nestedCanvas.OverrideSorting = true;
    // Below the bottom canvas at 0, although its parent is at 10. At 20 it passes its parent and
    // is drawn last.
    nestedCanvas.SortOrder = -5;
    GameObject& n = MakeRect(nested, "N", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    color(n, {1, 1, 1, 1});
    EXPECT_EQ(order(), "rgrb") << "white (r) below everything";
    nestedCanvas.SortOrder = 20;
    EXPECT_EQ(order(), "grbr");
}

// Hiding a rectangle takes its children with it, while switching off the child leaves the parent.
// The counts are in vertices, four per image: 8, 0, 4 and 0.
TEST_F(LayoutTest, InactiveAndHiddenObjectsAreNeitherDrawnNorHit)
{
    GameObject& canvas = MakeCanvas();
    GameObject& a = MakeRect(canvas, "A", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    a.AddComponent<Image>();
    GameObject& child = MakeRect(a, "Child", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}, {0, 0});
    child.AddComponent<Image>();
    EXPECT_EQ(Build().Vertices.size(), 8u);
    a.GetComponent<RectTransform>()->Hidden = true;
    EXPECT_EQ(Build().Vertices.size(), 0u);
    UiSystem::Hit hit;
    EXPECT_FALSE(ui().Raycast({960, 540}, hit));
    a.GetComponent<RectTransform>()->Hidden = false;
    child.SetActive(false);
    EXPECT_EQ(Build().Vertices.size(), 4u);
    // With the child switched off, the same point falls through to its parent.
    ASSERT_TRUE(ui().Raycast({960, 540}, hit));
    EXPECT_EQ(hit.Object, &a);
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Build().Vertices.size(), 0u);
}

// A hit must go to what is drawn on top: the higher canvas first, then the later sibling. The test
// then takes targets away one at a time and sees the same point reach the next one down or
// nothing.
TEST_F(LayoutTest, RaycastFindsTheTopmostTarget)
{
    // Nothing has drawn: the layout follows the screen.
    Screen::Set({1920, 1080});
    // The destructor puts the size back on each way out, including the early return of a failed
    // ASSERT.
    struct RestoreScreen {
        ~RestoreScreen() { Screen::Set({1280, 720}); }
    } restore;
    GameObject& low = MakeCanvas("Low", 0);
    GameObject& high = MakeCanvas("High", 5);
    GameObject& back = MakeRect(low, "Back", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0});
    back.AddComponent<Image>();
    GameObject& front = MakeRect(low, "Front", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    front.AddComponent<Image>();
    GameObject& over = MakeRect(high, "Over", {0, 0}, {0, 0}, {100, 100}, {0, 0});
    over.AddComponent<Image>();

    struct Case {
        Vec2 At;
        GameObject* Expected;
    } cases[] = {
        {{960, 540}, &front},
        {{960 + 150, 540}, &back},
        {{50, 50}, &over},
        {{1900, 50}, nullptr},
        {{960 + 200, 540 + 200}, &back}, // edges count as inside
    };
    for (const Case& c : cases) {
        // A new Hit for each case, so that a miss is seen as a null object and not as the result
        // of the case before.
        UiSystem::Hit hit;
        bool found = ui().Raycast(c.At, hit);
        EXPECT_EQ(found, c.Expected != nullptr) << c.At.x << "," << c.At.y;
        EXPECT_EQ(hit.Object, c.Expected) << c.At.x << "," << c.At.y;
    }

    UiSystem::Hit hit;
    // Not a raycast target: the press goes through to what is below.
    front.GetComponent<Image>()->RaycastTarget = false;
    // Back is 400 wide around the same centre, so it lies under this point once Front no longer
    // takes hits.
    ASSERT_TRUE(ui().Raycast({960, 540}, hit));
    EXPECT_EQ(hit.Object, &back);
    // A group that does not block raycasts lets them through for all its children.
    back.AddComponent<UiGroup>().BlocksRaycasts = false;
    EXPECT_FALSE(ui().Raycast({960, 540}, hit));
    // A zero scale (a popup before it grows) has no area and no inverse: no hit, no fault.
    back.GetComponent<UiGroup>()->BlocksRaycasts = true;
    back.transform().SetLocalScale(Vec3(0.0f));
    EXPECT_FALSE(ui().Raycast({960, 540}, hit));
}

// The view covers x 100 to 300 and y 100 to 200. The item starts 80 lower and reaches y 280, so
// part of it sticks out; the mask must cut that part from drawing and from hits alike.
TEST_F(LayoutTest, MaskClipsDrawingAndHits)
{
    GameObject& canvas = MakeCanvas();
    GameObject& view = MakeRect(canvas, "View", {0, 0}, {0, 0}, {200, 100}, {100, 100});
    view.AddComponent<RectMask>();
    GameObject& item = MakeRect(view, "Item", {0, 0}, {0, 0}, {200, 100}, {0, 80});
    item.AddComponent<Image>();
    UiDrawList list = Build();
    ASSERT_EQ(list.Commands.size(), 1u);
    const UiDrawCommand& c = list.Commands[0];
    // The clip is the view's rectangle in whole pixels, not the item's.
    EXPECT_EQ(c.ClipX, 100);
    EXPECT_EQ(c.ClipY, 100);
    EXPECT_EQ(c.ClipWidth, 200);
    EXPECT_EQ(c.ClipHeight, 100);
    UiSystem::Hit hit;
    EXPECT_TRUE(ui().Raycast({150, 190}, hit)) << "inside the view";
    EXPECT_FALSE(ui().Raycast({150, 250}, hit)) << "on the item, but outside the view";
    // Scrolled fully out of view: nothing is sent to the renderer.
    item.GetComponent<RectTransform>()->SetAnchoredPosition({0, 500});
    list = Build();
    EXPECT_TRUE(list.Commands.empty());
    // Two masks that do not overlap leave an empty clip, which must not read as "no clip".
    item.GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    // Inner starts at x = 100 + 500 = 600, far right of the view's edge at 300, so the two masks
    // share no area.
    GameObject& inner = MakeRect(view, "Inner", {0, 0}, {0, 0}, {50, 50}, {500, 0});
    inner.AddComponent<RectMask>();
    // Large and shifted back by 600 so that it covers the view. It would show there if the empty
    // clip were dropped or only one of the masks applied.
    GameObject& deep = MakeRect(inner, "Deep", {0, 0}, {0, 0}, {1000, 1000}, {-600, 0});
    deep.AddComponent<Image>();
    list = Build();
    ASSERT_EQ(list.Commands.size(), 1u) << "only the item";
    // Six indices are one quad, so Deep has added nothing to the item's command.
    EXPECT_EQ(list.Commands[0].IndexCount, 6u);
}

// Neighbouring images with the same texture share a draw command, and a change of texture starts a
// new one. The third of the four has a sprite, which gives A and B together, C alone and D alone,
// as painting order does not let D join the first command.
TEST_F(LayoutTest, ImagesBatchByTextureAndCarryOpacity)
{
    test::MemoryTextureStore store;
    GameObject& canvas = MakeCanvas();
    uint8_t red[4] = {255, 0, 0, 255};
    auto sprite = Sprite::FromPixels(1, 1, red);
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        GameObject& go = MakeRect(canvas, names[i], {0, 0}, {0, 0}, {10, 10}, {i * 20.0f, 0});
        Image& img = go.AddComponent<Image>();
        if (i == 2)
            img.SpritePicture = sprite;
    }
    UiDrawList list = Build();
    ASSERT_EQ(list.Commands.size(), 3u) << "white, sprite, white";
    // Two quads of six indices each, for A and B. Images without a sprite use texture 0.
    EXPECT_EQ(list.Commands[0].IndexCount, 12u);
    EXPECT_EQ(list.Commands[0].Texture, 0u);
    EXPECT_NE(list.Commands[1].Texture, 0u);
    EXPECT_EQ(store.Textures.count(list.Commands[1].Texture), 1u);

    // Group opacity, image opacity and colour alpha multiply.
    GameObject& a = canvas.transform().Find("A")->gameObject();
    canvas.AddComponent<UiGroup>().SetOpacity(0.5f);
    Image& img = *a.GetComponent<Image>();
    img.SetOpacity(0.5f);
    img.Color.a = 0.8f;
    list = Build();
    // 0.5 * 0.5 * 0.8 = 0.2, which is 51 of 255 in the top byte of the packed colour. Vertex 0
    // belongs to A, the first image drawn.
    EXPECT_EQ(list.Vertices[0].Color >> 24, static_cast<uint32_t>(std::lround(0.2f * 255)));
    canvas.GetComponent<UiGroup>()->SetOpacity(0.0f);
    EXPECT_TRUE(Build().Vertices.empty()) << "fully transparent UI draws nothing";
}

// Checks partial fills by counting lit pixels in a rasterised picture, so it does not depend on
// how the shape is split into triangles.
TEST_F(LayoutTest, HorizontalAndRadialFillCoverTheRightPart)
{
    test::MemoryTextureStore store;
    GameObject& canvas = MakeCanvas();
    GameObject& bar = MakeRect(canvas, "Bar", {0, 0}, {0, 0}, {200, 20}, {0, 0});
    Image& barImage = bar.AddComponent<Image>();
    barImage.Fill = FillMethod::Horizontal;
    barImage.SetFillAmount(0.25f);
    GameObject& dial = MakeRect(canvas, "Dial", {0, 0}, {0, 0}, {200, 200}, {0, 100});
    Image& dialImage = dial.AddComponent<Image>();
    dialImage.Fill = FillMethod::Radial360;
    dialImage.SetFillAmount(0.25f);

    auto img = test::Rasterise(Build(), store, 1920, 1080);
    // A quarter of 200 is 50 pixels, and all of them must be lit. The rest of the bar is counted
    // separately, so an overfilled bar fails too.
    EXPECT_EQ(img.CountLit(0, 0, 50, 20), 50 * 20);
    EXPECT_EQ(img.CountLit(50, 0, 200, 20), 0);
    // A quarter, clockwise from the top: the top-right quadrant of the dial only.
    EXPECT_GT(img.CountLit(101, 101, 200, 199), 99 * 97);
    EXPECT_EQ(img.CountLit(0, 100, 99, 300), 0);
    EXPECT_EQ(img.CountLit(101, 201, 200, 300), 0);

    // 0.625 of a turn is 225 degrees: the right half and then 45 degrees into the bottom-left
    // quadrant.
    dialImage.SetFillAmount(0.625f); // to the bottom-left diagonal
    img = test::Rasterise(Build(), store, 1920, 1080);
    EXPECT_GT(img.CountLit(101, 101, 200, 300), 99 * 195) << "right half";
    EXPECT_EQ(img.CountLit(0, 100, 99, 199), 0) << "top-left quadrant stays empty";
    int bottomLeft = img.CountLit(0, 201, 99, 300);
    // The diagonal splits the 99x99 area in two, about 4900 pixels; 200 either way allows for the
    // pixels along the slanted edge.
    EXPECT_GT(bottomLeft, 99 * 99 / 2 - 200);
    EXPECT_LT(bottomLeft, 99 * 99 / 2 + 200);

    dialImage.SetFillAmount(0.0f);
    // An amount below zero is held at 0, as the getter shows at the end, and an image with no fill
    // adds no vertices.
    barImage.SetFillAmount(-3.0f);
    EXPECT_TRUE(Build().Vertices.empty());
    EXPECT_EQ(barImage.FillAmount(), 0.0f);
}

} // namespace
} // namespace zk

namespace zk {
namespace {

// Until something draws (a headless run), the UI lays out at the Screen's
// size, the size the camera projects to, so world-point followers and
// clicks agree with it; the size a draw is given wins from then on.
TEST(LayoutScreenTest, LayoutFollowsTheScreenUntilADrawGivesASize)
{
    // The fixture is not used here because its Build passes a size to the draw list, which would
    // end the state this test starts from.
    Engine engine;
    Screen::Set({1280, 720});
    GameObject& canvas = test::MakeCanvas();
    GameObject& full = test::MakeRect(canvas, "Full", {0, 0}, {0, 0}, {1, 1}, {0, 0});
    full.GetComponent<RectTransform>()->Stretch();
    UiSystem& ui = SceneManager::Active().Service<UiSystem>();
    // Lays out without drawing, so the stretched rectangle takes the Screen's 1280x720.
    ui.Layout();
    UiRect r = full.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.Max.x, 1280.0f, 0.5f);
    EXPECT_NEAR(r.Max.y, 720.0f, 0.5f);

    UiDrawList list;
    ui.BuildDrawList(list, {800, 600});
    // Changing the Screen after a draw must not alter the layout, which keeps the 800x600 it was
    // drawn at.
    Screen::Set({1920, 1080});
    ui.Layout();
    // The rectangle is held as a copy, so it has to be fetched again after the new layout.
    r = full.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.Max.x, 800.0f, 0.5f) << "the drawn size stays";
    EXPECT_NEAR(r.Max.y, 600.0f, 0.5f);
    Screen::Set({1280, 720});
}

} // namespace
} // namespace zk
