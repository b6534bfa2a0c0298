/*
 * Covers writing PNG files, choosing screenshot names, and the statistics overlay with its small
 * pixel font. File tests work in a scratch folder and read the results back from disk. Overlay and
 * font tests look at the draw lists themselves, so they need no renderer.
 */
#include "platform/app/Screenshot.h"
#include "platform/app/StatsOverlay.h"
#include "platform/app/TinyFont.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace zk;
namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
protected:
    zktest::ScratchDir scratch;
    // This refers into scratch, which must therefore stay declared before it.
    const fs::path& dir = scratch.Path();
};

TEST_F(ScreenshotTest, PngRoundTripsIntoANewFolder)
{
    const int w = 3, h = 2;
    std::vector<uint8_t> px(w * h * 4);
    // The 24 bytes run from 0 to 253 without wrapping or repeating, so a swapped row or channel
    // would show up.
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = uint8_t(i * 11);
    std::string error;
    std::string path = (dir / "a" / "b.png").string();
    ASSERT_TRUE(WritePng(path, w, h, px, error)) << error;
    int rw = 0, rh = 0, n = 0;
    unsigned char* back = stbi_load(path.c_str(), &rw, &rh, &n, 4);
    ASSERT_TRUE(back);
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_EQ(std::vector<uint8_t>(back, back + px.size()), px) << "rows stay top to bottom";
    stbi_image_free(back);
}

TEST_F(ScreenshotTest, FailuresSayWhy)
{
    std::string error;
    fs::create_directories(dir);
    // An ordinary file now stands where the path needs a folder, so the folder cannot be created.
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(WritePng((dir / "file" / "x.png").string(), 1, 1, std::vector<uint8_t>(4), error));
    EXPECT_NE(error.find("cannot"), std::string::npos) << error;
    // Two by two pixels need 16 bytes and only 4 are given. The refusal must come before the file
    // is created, as the next check shows.
    EXPECT_FALSE(WritePng((dir / "y.png").string(), 2, 2, std::vector<uint8_t>(4), error)) << "too few pixels";
    EXPECT_FALSE(fs::exists(dir / "y.png"));
}

TEST_F(ScreenshotTest, NamesNeverOverwriteAnEarlierShot)
{
    fs::create_directories(dir);
    std::string first = NextScreenshotPath(dir.string());
    EXPECT_EQ(fs::path(first).parent_path(), dir);
    EXPECT_EQ(fs::path(first).extension(), ".png");
    // Asking for a name does not reserve it; the file has to exist before the next call moves on
    // to another name.
    std::ofstream(first) << "x";
    std::string second = NextScreenshotPath(dir.string());
    EXPECT_NE(first, second);
    EXPECT_FALSE(fs::exists(second));
}

TEST(StatsOverlay, ShowsTheFiguresAsValidDrawCommands)
{
    StatsOverlay o;
    EXPECT_EQ(o.Fps(), 0.0f) << "nothing to show before half a second has passed";
    // Forty frames at 60 Hz are about 0.67 s, enough to pass the half second after which a rate is
    // shown.
    for (int i = 0; i < 40; ++i)
        o.FrameDone(1.0 / 60.0);
    EXPECT_NEAR(o.Fps(), 60.0f, 0.5f);
    RenderStats s;
    s.DrawCalls = 23;
    s.Triangles = 123456;
    std::string text = o.Text(s);
    EXPECT_NE(text.find("DRAWS 23"), std::string::npos) << text;
    EXPECT_NE(text.find("TRIS 123456"), std::string::npos) << text;
    UiDrawList list;
    o.Append(list, s, 2.0f, {1280, 720}, {});
    ASSERT_FALSE(list.Commands.empty());
    // Each command must start where the indices counted so far end. With the total checked after
    // the loop, this rules out gaps, overlaps and unused indices.
    uint32_t covered = 0;
    for (const UiDrawCommand& c : list.Commands) {
        EXPECT_EQ(c.FirstIndex, covered) << "commands follow each other";
        covered += c.IndexCount;
    }
    EXPECT_EQ(covered, list.Indices.size());
    for (uint32_t i : list.Indices)
        ASSERT_LT(i, list.Vertices.size());
}

TEST(TinyFont, GlyphsAreDrawnAsPixelRuns)
{
    UiDrawList list;
    // The blank and the unknown character draw nothing but still move the pen, so the width is
    // three full advances.
    float width = TinyFont::Append(list, "1 ?", {0, 0}, 1.0f, 0xffffffffu);
    EXPECT_EQ(width, 3.0f * TinyFont::Advance);
    // "1": rows of runs 1, 1(two wide), 1, 1, 1, 1, 1 -> 7 quads; blank and unknown add none.
    EXPECT_EQ(list.Vertices.size(), 7u * 4u);
    EXPECT_EQ(TinyFont::Glyph('a'), TinyFont::Glyph('A'));
    EXPECT_EQ(TinyFont::Glyph('?'), nullptr);
    UiDrawList empty;
    TinyFont::Append(empty, "   ", {0, 0}, 1.0f, 0);
    EXPECT_TRUE(empty.Commands.empty()) << "nothing lit, no command";
}

} // namespace
