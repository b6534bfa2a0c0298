/*
 * Follows text from markup and UTF-8 bytes through layout to drawn pixels. The fixture's tests put
 * labels on a canvas, then either ask a label for its layout directly or let the UI system build a
 * draw list, and read back line counts, vertices, commands or a rasterised image. A texture store
 * is never handed to the build, yet it has to exist before the build whose uploads a test wants to
 * see. The markup and UTF-8 tests at the end work on plain strings and need neither an engine nor
 * a font.
 */
#include "UiTestSupport.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zk {
namespace {

using test::MakeCanvas;
using test::MakeRect;

// Writes the frame to a PNG when ZARVOK_UI_DUMP names a folder (to look at by eye).
void Dump(const test::RasterImage& img, const char* name)
{
    if (const char* dir = std::getenv("ZARVOK_UI_DUMP"))
        img.WritePng(std::string(dir) + "/" + name + ".png");
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip raised in SetUp also keeps the test body from running, so the tests below can use
        // the default font without checking it again.
        if (!FontLibrary::Default())
            GTEST_SKIP() << "no CJK system font (fonts-wqy-microhei)";
    }
    Engine engine;
};

TEST_F(TextTest, ChineseAndLatinShareOneBaseline)
{
    test::MemoryTextureStore store;
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect(canvas, "Label", {0, 0}, {0, 0}, {800, 100}, {10, 10});
    Label& label = go.AddComponent<Label>();
    label.SetFontSize(48);
    label.SetText("Ag确定中文 Hello");
    UiDrawList list;
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {960, 540});
    auto img = test::Rasterise(list, store, 960, 540);
    Dump(img, "cjk_line");
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_GT(img.CountLit(0, 0, 960, 540), 200);
}


// Works by counters: the numbers after the first build are the reference, and each later step
// states by how much they may move. Layout is counted by the label, rasterising by the font and
// uploads by the store, so a failure tells which of the three did needless work.
TEST_F(TextTest, UnchangedTextIsNeitherRasterisedNorLaidOutAgain)
{
    test::MemoryTextureStore store;
    auto font = FontLibrary::Default();
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect(canvas, "Label", {0, 0}, {0, 0}, {800, 100}, {0, 0});
    Label& label = go.AddComponent<Label>();
    label.SetText("<b>积分</b> 12345 <color=#ff0000>肉不够</color>");
    UiDrawList list;
    UiSystem& ui = SceneManager::Active().Service<UiSystem>();
    ui.BuildDrawList(list, {1920, 1080});
    // Taken after the first build, which has to draw its glyphs. The later checks compare with
    // these values, not with fixed totals, so glyphs the font drew earlier do not matter.
    const uint64_t rasterised = font->RasterisedCount();
    const int updates = store.Updates, creates = store.Creates;
    const size_t vertices = list.Vertices.size();
    EXPECT_GT(vertices, 0u);
    EXPECT_EQ(label.LayoutCount(), 1u);

    // A moving, fading label (a popup growing) keeps its layout and glyphs.
    for (int frame = 0; frame < 120; ++frame) {
        // Scale runs from 0.5 to just under 1 and opacity from 0 to 119/120. The last frame is
        // therefore visible, which lets its vertex count be compared with that of the first build.
        go.transform().SetLocalScale(Vec3(0.5f + frame / 240.0f));
        label.SetOpacity(frame / 120.0f);
        label.SetText("<b>积分</b> 12345 <color=#ff0000>肉不够</color>"); // same text again
        engine.Tick();
        ui.BuildDrawList(list, {1920, 1080});
    }
    EXPECT_EQ(label.LayoutCount(), 1u);
    EXPECT_EQ(font->RasterisedCount(), rasterised);
    EXPECT_EQ(store.Updates, updates) << "no atlas upload when no glyph is new";
    EXPECT_EQ(store.Creates, creates);
    EXPECT_EQ(list.Vertices.size(), vertices);

    // New text made of glyphs already drawn: laid out again, nothing rasterised.
    label.SetText("54321");
    // The digits of "54321" all occur in "12345", which was drawn in the same style, so only the
    // order is new and layout alone has to run.
    ui.BuildDrawList(list, {1920, 1080});
    EXPECT_EQ(label.LayoutCount(), 2u);
    EXPECT_EQ(font->RasterisedCount(), rasterised);
    // A glyph never drawn before is rasterised once and uploaded once.
    label.SetText("54321 龙");
    ui.BuildDrawList(list, {1920, 1080});
    // The second build with unchanged text shows that the new glyph is not uploaded again on the
    // following frame; both counters must end exactly one higher.
    ui.BuildDrawList(list, {1920, 1080});
    EXPECT_EQ(font->RasterisedCount(), rasterised + 1);
    EXPECT_EQ(store.Updates, updates + 1);
}

TEST_F(TextTest, RichTextSetsColourBoldAndSizePerCharacter)
{
    test::MemoryTextureStore store;
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect(canvas, "Label", {0, 0}, {0, 0}, {1000, 200}, {0, 0});
    Label& label = go.AddComponent<Label>();
    label.SetFontSize(40);
    label.Color = {1, 1, 1, 0.5f};
    label.SetText("A<color=#00ff00>B<size=80>C</size></color>D");
    UiDrawList list;
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {1920, 1080});
    // Four visible characters at four vertices each. The tags themselves must leave no quads
    // behind, or the indexing by glyph below would be off.
    ASSERT_EQ(list.Vertices.size(), 16u);
    // Glyphs lie in text order, so glyph g owns vertices 4g to 4g + 3; for "C", glyph 2, this
    // reads vertex 8.
    auto color = [&](int glyph) { return list.Vertices[static_cast<size_t>(glyph) * 4].Color; };
    auto height = [&](int glyph) {
        // Vertex 0 is at the top of the quad and vertex 2 at the bottom, so their difference in y
        // is the glyph's height.
        return list.Vertices[static_cast<size_t>(glyph) * 4 + 2].Position.y - list.Vertices[static_cast<size_t>(glyph) * 4].Position.y;
    };
    auto bottom = [&](int glyph) { return list.Vertices[static_cast<size_t>(glyph) * 4 + 2].Position.y; };
    EXPECT_EQ(color(0), PackRgba8({1, 1, 1, 0.5f}));
    EXPECT_EQ(color(1), PackRgba8({0, 1, 0, 0.5f})) << "a colour tag keeps the label's alpha";
    EXPECT_EQ(color(2), PackRgba8({0, 1, 0, 0.5f}));
    EXPECT_EQ(color(3), PackRgba8({1, 1, 1, 0.5f}));
    // Size 80 is twice the label's 40. The factor 1.7 leaves room for "B" and "C" having different
    // shapes and for rounding to pixels.
    EXPECT_GT(height(2), height(1) * 1.7f);
    // Capitals of both sizes stand on one baseline.
    EXPECT_NEAR(bottom(2), bottom(1), 1.5f);
    EXPECT_NEAR(bottom(3), bottom(0), 1.5f);
    EXPECT_EQ(label.PlainText(), "ABCD");
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenChineseCharacters)
{
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect(canvas, "Label", {0, 0}, {0, 0}, {300, 400}, {0, 0});
    Label& label = go.AddComponent<Label>();
    label.SetFontSize(32);
    label.SetWordWrap(true);
    // Line counts are lower bounds, because the exact break points depend on the widths of the
    // installed font. The last text has no place to break at a space, so it passes only if a word
    // too long for the line is split inside. In "one\ntwo\n\nfour" the empty line between the two
    // breaks counts as well.
    struct Case {
        const char* Text;
        int MinLines;
    } cases[] = {
        {"the quick brown fox jumps over the lazy dog", 3},
        {"恐龙吃掉了整个城市里的所有市民和汽车还有飞机", 3},
        {"Zarvok 吃掉了 the whole city 所有市民", 2},
        {"one\ntwo\n\nfour", 4},
        {"Averyveryverylongwordwithoutanyspaceatall", 2},
    };
    for (const Case& c : cases) {
        label.SetText(c.Text);
        // Lays the text out for a rectangle of 300 by 400 at scale 1 without building a draw list,
        // so the label can be measured on its own.
        label.EnsureLayout({300, 400}, 1.0f);
        EXPECT_GE(label.LineCount(), c.MinLines) << c.Text;
        EXPECT_LE(label.TextSize().x, 300.5f) << c.Text;
    }
    // A line break is kept without wrapping too, and an empty text has one (empty) line.
    label.SetWordWrap(false);
    label.SetText("one\ntwo");
    label.EnsureLayout({300, 400}, 1.0f);
    EXPECT_EQ(label.LineCount(), 2);
    label.SetText("");
    label.EnsureLayout({300, 400}, 1.0f);
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_EQ(label.TextSize().x, 0.0f);
}

TEST_F(TextTest, AShrinkingCaptionFitsItsRectangleAndNeverGrows)
{
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect(canvas, "Caption", {0, 0}, {0, 0}, {160, 60}, {0, 0});
    Label& label = go.AddComponent<Label>();
    label.SetFontSize(40);
    label.SetText("Campaign and arena");
    label.EnsureLayout({160, 60}, 1.0f);
    // Measured before shrinking is switched on; without a width above 160 the loop below could
    // pass without shrinking anything.
    const float natural = label.TextSize().x;
    ASSERT_GT(natural, 160.0f) << "the case needs a caption wider than its button";
    label.SetShrinkToFit(true);
    // The first two rectangles are narrower than the caption, so width limits the size. The third
    // is only 20 high for a font size of 40, so there height does. Reusing one label also shows
    // that a changed rectangle alone brings a new fit.
    for (Vec2 rect : {Vec2(160, 60), Vec2(90, 60), Vec2(400, 20)}) {
        label.EnsureLayout(rect, 1.0f);
        EXPECT_LE(label.TextSize().x, rect.x + 0.5f) << rect.x << "x" << rect.y;
        EXPECT_LE(label.TextSize().y, rect.y + 0.5f) << rect.x << "x" << rect.y;
        // Guards against fitting by shrinking the text to nothing.
        EXPECT_GT(label.TextSize().x, 0.0f);
    }
    // Room to spare: the text keeps its own size.
    label.SetText("OK");
    label.EnsureLayout({160, 60}, 1.0f);
    // Measured with shrinking on and then again with it off in the same rectangle; equal widths
    // mean the fit neither reduced nor enlarged the text.
    const float shrunkOk = label.TextSize().x;
    label.SetShrinkToFit(false);
    label.EnsureLayout({160, 60}, 1.0f);
    EXPECT_FLOAT_EQ(shrunkOk, label.TextSize().x);
}

TEST_F(TextTest, AlignmentPlacesTheLineInItsRectangle)
{
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect(canvas, "Label", {0, 0}, {0, 0}, {600, 200}, {0, 0});
    Label& label = go.AddComponent<Label>();
    label.SetText("确定 OK");
    UiDrawList list;
    UiSystem& ui = SceneManager::Active().Service<UiSystem>();
    auto bounds = [&] {
        ui.BuildDrawList(list, {1920, 1080});
        // Starts inside out, so the first vertex replaces both corners. With no vertices the
        // rectangle would stay that way and the checks on the left-aligned result would fail.
        UiRect r{Vec2(1e9f), Vec2(-1e9f)};
        for (const UiVertex& v : list.Vertices)
            r.Min = glm::min(r.Min, v.Position), r.Max = glm::max(r.Max, v.Position);
        return r;
    };
    UiRect left = bounds();
    label.SetAlign(TextAlign::Center);
    label.SetVerticalAlign(TextVerticalAlign::Middle);
    UiRect centre = bounds();
    label.SetAlign(TextAlign::Right);
    label.SetVerticalAlign(TextVerticalAlign::Bottom);
    UiRect right = bounds();
    EXPECT_LT(left.Min.x, 5.0f);
    // The rectangle is 600 by 200 at the origin, so its middle is (300, 100). The vertical limits
    // are wider than the horizontal ones because the bounds come from the glyph quads, which need
    // not fill the height of the line.
    EXPECT_NEAR(centre.Center().x, 300.0f, 4.0f);
    EXPECT_NEAR(centre.Center().y, 100.0f, 8.0f);
    EXPECT_GT(right.Max.x, 590.0f);
    EXPECT_LE(right.Max.x, 600.5f);
    EXPECT_GT(right.Max.y, 180.0f);
}

TEST_F(TextTest, AtlasMovesToANewTextureStore)
{
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect(canvas, "Label", {0, 0}, {0, 0}, {600, 200}, {0, 0});
    go.AddComponent<Label>().SetText("换 store");
    UiDrawList list;
    UiSystem& ui = SceneManager::Active().Service<UiSystem>();
    ui.BuildDrawList(list, {1920, 1080}); // null store, as headless start-up
    // The window opens later and brings its own store: the atlas is uploaded to it whole.
    test::MemoryTextureStore store;
    // The label has not changed since the first build, so no glyph is new; only the change of
    // store can cause this upload.
    ui.BuildDrawList(list, {1920, 1080});
    ASSERT_FALSE(list.Commands.empty());
    // Finding the command's texture in the new store shows that the list no longer refers to a
    // handle from before the change.
    auto it = store.Textures.find(list.Commands[0].Texture);
    ASSERT_NE(it, store.Textures.end());
    auto img = test::Rasterise(list, store, 1920, 1080);
    EXPECT_GT(img.CountLit(0, 0, 600, 200), 100);
}

TEST_F(TextTest, PanelsBesideTextShareItsDrawCall)
{
    test::MemoryTextureStore store;
    GameObject& canvas = MakeCanvas();
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i) {
        GameObject& panel = MakeRect(canvas, names[i], {0, 0}, {0, 0}, {300, 60}, {0, i * 70.0f});
        panel.AddComponent<Image>().Color = {0, 0, 1, 1};
        GameObject& text = MakeRect(panel, "Text", {0, 0}, {0, 0}, {300, 60}, {0, 0});
        text.AddComponent<Label>().SetText(std::string("积分 ") + names[i]);
    }
    UiDrawList list;
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {1920, 1080});
    // Six panels and six texts are drawn in turn, panel before its own text. The first panel comes
    // before any glyph, so it has no font page to share yet; from the first text on, everything
    // draws from that page.
    EXPECT_EQ(list.Commands.size(), 2u) << "the first panel alone, then text and panels together";
    // The shared panels still show as plain blue.
    auto img = test::Rasterise(list, store, 1920, 1080);
    // The point (295, 405) lies in the sixth panel, which spans y 350 to 410, near its lower right
    // corner and away from the text that starts at the left. A panel sampling a wrong spot of the
    // font page would lose its plain blue here.
    const uint8_t* p = img.At(295, 5 * 70 + 55);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 255);
    Dump(img, "panels");
}

TEST(RichTextTest, TagsAndMalformedInput)
{
    // Styles counts the base style too, so plain text has 1. A closing tag goes back to the
    // earlier style without adding an entry: "<b>bold</b> not" has 2, and the two nested tags give
    // 3.
    struct Case {
        const char* Text;
        const char* Plain;
        size_t Styles;
    } cases[] = {
        {"plain", "plain", 1},
        {"<b>bold</b> not", "bold not", 2},
        {"<color=#ff0000>red</color>", "red", 2},
        {"<color=#ff000080>half</color>", "half", 2},
        {"<size=50>big</size>", "big", 2},
        {"a<b>b<color=#00ff00>c</color></b>", "abc", 3},
        // Not ours, malformed or unmatched: shown as written.
        {"<i>x</i>", "<i>x</i>", 1},
        {"<color=red>x</color>", "<color=red>x</color>", 1},
        {"<color=#12345>x", "<color=#12345>x", 1},
        {"</b>x", "</b>x", 1},
        {"<size=-3>x", "<size=-3>x", 1},
        {"<size=abc>x", "<size=abc>x", 1},
        {"a < b > c", "a < b > c", 1},
        {"<b", "<b", 1},
        {"<b>unclosed", "unclosed", 2},
    };
    for (const Case& c : cases) {
        RichTextResult r;
        RichText::Parse(c.Text, TextStyle{}, true, r);
        EXPECT_EQ(RichText::StripTags(c.Text), c.Plain) << c.Text;
        EXPECT_EQ(r.Styles.size(), c.Styles) << c.Text;
    }
    // Huge sizes are clamped: a tag cannot ask for a glyph the size of a house.
    RichTextResult r;
    RichText::Parse("<size=100000>x</size>", TextStyle{}, true, r);
    ASSERT_EQ(r.Chars.size(), 1u);
    // A character holds an index into Styles, not a style of its own, so its size is looked up
    // through that index.
    EXPECT_EQ(r.Styles[r.Chars[0].Style].Size, RichText::MaxSize);
    // Without rich text, tags are characters.
    RichText::Parse("<b>x</b>", TextStyle{}, false, r);
    // Three characters for the opening tag, one for "x" and four for the closing tag. The result
    // object still held the "x" of the parse above, so exactly 8 also shows that a parse replaces
    // what was there.
    EXPECT_EQ(r.Chars.size(), 8u);
}

TEST(Utf8Test, DecodingPoppingAndSanitising)
{
    // A tab turns into a space, while line breaks and malformed bytes vanish without a substitute.
    // That is why a replacement character in the output can only be one that was in the input.
    struct Case {
        std::string In;
        std::string Sanitized;
    } cases[] = {
        {"abc", "abc"},
        {"确定", "确定"},
        {"a\tb", "a b"},
        {"line\nbreak\r", "linebreak"},
        {"\xC0\xAF", ""},          // overlong slash
        {"\xED\xA0\x80", ""},      // surrogate
        {"ok\xFF", "ok"},          // stray byte
        {"\xE7\xA1", ""},          // truncated sequence
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"}, // a real replacement character stays
        {"\xF0\x9F\xA6\x96", "\xF0\x9F\xA6\x96"}, // 4-byte code point
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8::SanitizeLine(c.In), c.Sanitized) << c.In;

    // One, three and four bytes: 8 in all, but a length of 3, since code points are counted.
    // Popping has to remove a whole sequence, or the comparisons after it would meet a broken
    // tail.
    std::string s = "a确\xF0\x9F\xA6\x96";
    EXPECT_EQ(utf8::Length(s), 3u);
    EXPECT_TRUE(utf8::PopBack(s));
    EXPECT_EQ(s, "a确");
    EXPECT_TRUE(utf8::PopBack(s));
    EXPECT_EQ(s, "a");
    EXPECT_TRUE(utf8::PopBack(s));
    // The string is empty by now; popping then reports false.
    EXPECT_FALSE(utf8::PopBack(s));
}

} // namespace
} // namespace zk
