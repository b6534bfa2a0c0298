#include "UiTestSupport.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(FontFallbackTest, AFamilyThatIsNotInstalledIsNotFound)
{
    // fontconfig answers every query with some font: the family must be checked.
    EXPECT_FALSE(FontLibrary::FindFamily("Zarvok No Such Family", false).has_value());
    EXPECT_FALSE(FontLibrary::FindFamily("Zarvok No Such Family", true).has_value());
}

class DisplayFontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FontLibrary::Default() || !FontLibrary::FindFamily("Comfortaa", true))
            GTEST_SKIP() << "no Comfortaa (fonts-comfortaa) or no CJK font (fonts-wqy-microhei)";
    }
    Engine engine;
    test::MemoryTextureStore store;
};

TEST_F(DisplayFontTest, EachGlyphComesFromTheFirstFileThatHasIt)
{
    auto display = FontLibrary::Display();
    ASSERT_TRUE(display);
    ASSERT_NE(display, FontLibrary::Default());
    EXPECT_NE(display->Path().find("Comfortaa"), std::string::npos) << display->Path();
    EXPECT_EQ(display->SourceOf(U'A'), 0);
    EXPECT_EQ(display->SourceOf(U'7'), 0);
    EXPECT_EQ(display->SourceOf(U'关'), 1) << "Chinese from the CJK font behind it";
    EXPECT_EQ(display->SourceOf(U'卡'), 1);
    EXPECT_EQ(display->SourceOf(0x10FFFD), -1) << "a private character nobody has";
}

TEST_F(DisplayFontTest, MixedTitleDrawsEveryGlyphOnOneBaseline)
{
    GameObject& canvas = test::MakeCanvas();
    Label& label = test::MakeRect(canvas, "Title", {0, 0}, {0, 0}, {1200, 120}, {0, 0}).AddComponent<Label>();
    label.SetFontSource(&FontLibrary::Display);
    label.SetFontSize(64);
    label.SetText("HI 关卡 1");
    UiDrawList list;
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {1920, 1080});
    ASSERT_EQ(list.Vertices.size(), 5u * 4u) << "H, I, the two Chinese characters and the digit";
    auto top = [&](int glyph) { return list.Vertices[static_cast<size_t>(glyph) * 4].Position.y; };
    auto bottom = [&](int glyph) { return list.Vertices[static_cast<size_t>(glyph) * 4 + 2].Position.y; };
    auto height = [&](int glyph) { return bottom(glyph) - top(glyph); };
    // The Chinese glyphs are full-size, not a missing-glyph box of the display face.
    EXPECT_GT(height(2), height(0) * 0.9f);
    // They stand on the Latin capitals' baseline (a CJK glyph's bottom sits a
    // little under it; a misplaced one lands a line away).
    EXPECT_NEAR(bottom(2), bottom(0), height(0) * 0.25f);
    EXPECT_NEAR(bottom(3), bottom(4), height(0) * 0.25f);
    EXPECT_EQ(list.Commands.size(), 1u) << "one atlas for both files";
}

TEST_F(DisplayFontTest, TitlesBodyTextAndBoxesInTurnShareOneDrawCall)
{
    // A list of rows, each a box, a body text and a caption in the display
    // font: fonts with pages of their own would switch texture at every label.
    GameObject& canvas = test::MakeCanvas();
    for (int row = 0; row < 4; ++row) {
        const float y = 100.0f * static_cast<float>(row);
        Image& box = test::MakeRect(canvas, "Box", {0, 0}, {0, 0}, {900, 90}, {0, y}).AddComponent<Image>();
        box.Box.Radius = 20;
        test::MakeRect(canvas, "Body", {0, 0}, {0, 0}, {500, 90}, {10, y}).AddComponent<Label>().SetText("击杀 100 公民");
        Label& caption = test::MakeRect(canvas, "Go", {0, 0}, {0, 0}, {200, 90}, {600, y}).AddComponent<Label>();
        caption.SetFontSource(&FontLibrary::Display);
        caption.SetText("GO");
    }
    UiDrawList list;
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {1920, 1080});
    EXPECT_EQ(list.Commands.size(), 1u);
}

} // namespace
} // namespace zk
