#include "scenes/Icons.h"

#include "platform/core/Engine.h"
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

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
        EXPECT_GT(glyph.Size.x, 16.0f);
        EXPECT_TRUE(seen.insert(icon.CodePoint).second) << "two icons on one glyph";
    }
    EXPECT_EQ(InfoOf(Icon::Lock).CodePoint, AllIcons()[static_cast<size_t>(Icon::Lock)].CodePoint);
    EXPECT_EQ(IconText(Icon::Meat), "\xEF\x82\xB9"); // U+F0B9 as UTF-8
}

} // namespace
} // namespace zarvok::ui
