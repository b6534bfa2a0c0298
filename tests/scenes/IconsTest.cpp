/*
 * Checks the icon table against the installed icon font, then an icon's place beside a button's
 * caption. The first test asks the font for the glyph of each table entry and gathers the code
 * points in a set, where a repeat fails to insert; without the font it is skipped. The second
 * builds a button, adds the icon, runs the layout and compares the resulting screen rectangles.
 */
#include "scenes/Icons.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zarvok::ui {
namespace {

TEST(IconsTest, EveryIconIsAGlyphOfTheInstalledIconFont)
{
    zk::Engine engine;
    auto font = zk::FontLibrary::Icons();
    if (!font)
        GTEST_SKIP() << "no icon font (fonts-materialdesignicons-webfont)";
    std::set<char32_t> seen;
    for (const IconInfo& icon : AllIcons()) {
        SCOPED_TRACE(icon.Name);
        EXPECT_EQ(font->SourceOf(icon.CodePoint), 0);
        const zk::GlyphInfo& glyph = font->Glyph(icon.CodePoint, 48, false);
        EXPECT_GE(glyph.Page, 0) << "the glyph has ink";
        EXPECT_GT(std::max(glyph.Size.x, glyph.Size.y), 20.0f) << "drawn at the size asked for (48 px), not a dot";
        EXPECT_TRUE(seen.insert(icon.CodePoint).second) << "two icons on one glyph";
    }
    // The enum value doubles as the index into the table, so the entries have to stand in the
    // enum's order.
    EXPECT_EQ(InfoOf(Icon::Lock).CodePoint, AllIcons()[static_cast<size_t>(Icon::Lock)].CodePoint);
    EXPECT_EQ(IconText(Icon::Meat), "\xEF\x82\xB9"); // U+F0B9 as UTF-8
}

TEST(IconsTest, AnIconBeforeACaptionLeavesBothInsideTheButtonApart)
{
    zk::Engine engine;
    zk::GameObject& canvas = Canvas(zk::SceneManager::Active(), "Canvas", 0);
    // Built as the screens are: placed, but not laid out yet.
    zk::Button& button =
        Button(canvas, "ButtonQuest", Vec2(0.5f), Vec2(0.5f), Vec2(260, 120), Vec2(0), "QUESTS", Vec4(0.2f, 0.3f, 0.5f, 1));
    zk::Label& icon = IconBeforeCaption(button, Icon::Quests, 56);
    // The rectangles below are read after this pass, which turns the anchors and sizes given above
    // into screen positions.
    zk::SceneManager::Active().Service<zk::UiSystem>().Layout();
    auto rectOf = [](zk::Component& c) { return c.gameObject().GetComponent<zk::RectTransform>()->ScreenRect(); };
    const zk::UiRect outer = rectOf(button);
    const zk::UiRect glyph = rectOf(icon);
    const zk::UiRect caption = rectOf(*button.gameObject().transform().Find("Text")->gameObject().GetComponent<zk::Label>());
    auto inside = [&](const zk::UiRect& r) {
        return r.Min.x >= outer.Min.x && r.Max.x <= outer.Max.x && r.Min.y >= outer.Min.y && r.Max.y <= outer.Max.y;
    };
    EXPECT_TRUE(inside(glyph));
    EXPECT_TRUE(inside(caption));
    EXPECT_LE(glyph.Max.x, caption.Min.x) << "the caption starts after the icon";
    EXPECT_GT(caption.Size().x, outer.Size().x * 0.5f) << "room left for the caption";
}

} // namespace
} // namespace zarvok::ui
