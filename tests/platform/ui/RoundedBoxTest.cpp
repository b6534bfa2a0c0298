#include "UiTestSupport.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CpuTexture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiShapes.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace zk {
namespace {

using test::MakeCanvas;
using test::MakeRect;

// Coverage of a mask along a ray from the tile's centre, texel by texel.
std::vector<int> Ray(const UiShapes::Tile& tile, bool soft, int dx, int dy)
{
    std::vector<int> out;
    for (int i = 0; i < tile.Half; ++i)
        out.push_back(UiShapes::Coverage(tile, soft, tile.Half + i * dx + (dx < 0 ? -1 : 0),
                                         tile.Half + i * dy + (dy < 0 ? -1 : 0)));
    return out;
}

TEST(UiShapesTest, MasksAreFullInsideEmptyOutsideAndFallOnceAtTheirRadius)
{
    for (int radius : UiShapes::Radii) {
        const UiShapes::Tile& tile = UiShapes::CrispTile(static_cast<float>(radius));
        ASSERT_EQ(tile.Radius, static_cast<float>(radius));
        SCOPED_TRACE("radius " + std::to_string(radius));
        // Along the axes and the diagonals: never rising, from whole to nothing.
        for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, -1}}) {
            std::vector<int> ray = Ray(tile, false, dx, dy);
            EXPECT_EQ(ray.front(), 255);
            for (size_t i = 1; i < ray.size(); ++i)
                EXPECT_LE(ray[i], ray[i - 1]) << "at " << i;
            EXPECT_EQ(UiShapes::Coverage(tile, false, dx < 0 ? 0 : 2 * tile.Half - 1, dy < 0 ? 0 : 2 * tile.Half - 1),
                      0)
                << "the tile's corner is outside the circle";
        }
        // The edge (half covered) lies at the radius: along an axis, the last
        // texel inside the circle is at radius - 1 and the first outside at radius.
        std::vector<int> axis = Ray(tile, false, 1, 0);
        EXPECT_GE(axis[static_cast<size_t>(radius) - 1], 128);
        EXPECT_LT(axis[static_cast<size_t>(radius)], 128);
        // On the diagonal the corner is cut: half covered at radius / sqrt(2) texels out.
        std::vector<int> diagonal = Ray(tile, false, 1, 1);
        const auto cut = static_cast<size_t>(std::lround(radius / std::sqrt(2.0f)));
        EXPECT_GT(diagonal[cut - 1], 100);
        EXPECT_LT(diagonal[std::min(cut + 1, diagonal.size() - 1)], 155);
    }
    const UiShapes::Tile& soft = UiShapes::SoftTile();
    std::vector<int> ray = Ray(soft, true, 1, 0);
    EXPECT_GT(ray.front(), 250);
    EXPECT_EQ(ray.back(), 0);
    for (size_t i = 1; i < ray.size(); ++i)
        EXPECT_LE(ray[i], ray[i - 1]);
}

TEST(UiShapesTest, SizeClassFollowsTheRadiusOnScreen)
{
    EXPECT_EQ(UiShapes::CrispTile(3.0f).Radius, 6.0f);
    EXPECT_EQ(UiShapes::CrispTile(7.0f).Radius, 6.0f);
    EXPECT_EQ(UiShapes::CrispTile(20.0f).Radius, 24.0f);
    EXPECT_EQ(UiShapes::CrispTile(500.0f).Radius, 48.0f);
    EXPECT_EQ(UiShapes::CrispTile(0.0f).Radius, 6.0f) << "a square box still gets a tile";
}

class RoundedBoxTest : public ::testing::Test {
protected:
    Engine engine;
    test::MemoryTextureStore store;
};

TEST_F(RoundedBoxTest, CornersAreCutTheBorderRingsTheFillAndTheShadowFallsBelow)
{
    GameObject& canvas = MakeCanvas();
    // Canvas units are the window's pixels.
    canvas.GetComponent<Canvas>()->ReferenceResolution = Vec2(960, 540);
    // A white ground, so that the shadow shows.
    MakeRect(canvas, "Ground", {0, 0}, {0, 0}, {960, 540}, {0, 0}).AddComponent<Image>().Color = Vec4(1.0f);
    Image& box = MakeRect(canvas, "Box", {0, 0}, {0, 0}, {400, 200}, {200, 100}).AddComponent<Image>();
    box.Color = Vec4(0, 0, 1, 1);
    box.Box.Radius = 60;
    box.Box.BorderWidth = 12;
    box.Box.BorderColor = Vec4(1, 0, 0, 1);
    box.Box.ShadowSize = 30;
    box.Box.ShadowOffset = Vec2(0, 20);
    box.Box.ShadowColor = Vec4(0, 0, 0, 0.6f);
    UiDrawList list;
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {960, 540});
    auto img = test::Rasterise(list, store, 960, 540);
    auto rgb = [&](int x, int y) {
        const uint8_t* p = img.At(x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Inside the rectangle's corner but outside the rounding: the ground (shadowed a little at most).
    auto corner = rgb(204, 104);
    EXPECT_GT(corner[0], 150) << "the corner is cut";
    EXPECT_EQ(corner[0], corner[2]) << "grey, neither border nor fill";
    EXPECT_EQ(rgb(400, 104), (std::array<int, 3>{255, 0, 0})) << "the border along the top edge";
    EXPECT_EQ(rgb(205, 200), (std::array<int, 3>{255, 0, 0})) << "the border along the left edge";
    EXPECT_EQ(rgb(400, 200), (std::array<int, 3>{0, 0, 255})) << "the fill";
    EXPECT_EQ(rgb(400, 120), (std::array<int, 3>{0, 0, 255})) << "the fill starts inside the border";
    // Along the diagonal of the corner the border is still there, on the arc.
    const float arc = 60.0f - 60.0f / std::sqrt(2.0f); // from the corner, on each axis
    auto onArc = rgb(200 + static_cast<int>(arc) + 4, 100 + static_cast<int>(arc) + 4);
    EXPECT_EQ(onArc, (std::array<int, 3>{255, 0, 0}));
    // The shadow: darker below the box than above it, gone further out.
    const int below = rgb(400, 310)[0], above = rgb(400, 95)[0], far = rgb(400, 360)[0];
    EXPECT_LT(below, 200);
    EXPECT_GT(above, below);
    EXPECT_EQ(far, 255);
}

TEST_F(RoundedBoxTest, ABoxBesideTextSharesTheTextsDrawCall)
{
    if (!FontLibrary::Default())
        GTEST_SKIP() << "no CJK system font (fonts-wqy-microhei)";
    GameObject& canvas = MakeCanvas();
    auto text = [&](const char* name, float y) {
        Label& l = MakeRect(canvas, name, {0, 0}, {0, 0}, {600, 80}, {0, y}).AddComponent<Label>();
        l.SetText("确定 OK");
    };
    auto box = [&](const char* name, float y) {
        Image& image = MakeRect(canvas, name, {0, 0}, {0, 0}, {300, 80}, {0, y}).AddComponent<Image>();
        image.Box.Radius = 20;
        image.Box.BorderWidth = 4;
        image.Box.BorderColor = Vec4(1, 0, 0, 1);
        image.Box.ShadowSize = 10;
    };
    text("A", 0);
    box("B", 100);
    text("C", 200);
    box("D", 300);
    UiDrawList list;
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {1920, 1080});
    EXPECT_EQ(list.Commands.size(), 1u) << "the font page holds the box masks";

    // Alone, a box draws from the first glyph page, where the text after it would go.
    GameObject& lone = MakeCanvas("Lone", 1);
    Image& first = MakeRect(lone, "Box", {0, 0}, {0, 0}, {300, 80}, {0, 600}).AddComponent<Image>();
    first.Box.Radius = 20;
    canvas.SetActive(false);
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {1920, 1080});
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands[0].Texture, UiShapes::Atlas().Flush());
}

} // namespace
} // namespace zk
