/*
 * Renders a model from a scene built by hand into a pixel buffer and judges the picture by its
 * alpha and red values. Alpha tells the model from the clear ground, which shows framing, margin
 * and left-out parts; differences in red show the lighting. Exact pixels are not compared.
 */
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Snapshot.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// Pixels are four bytes each, row after row, with alpha last: (32, 32) in a 64-wide picture is
// byte (32 * 64 + 32) * 4 + 3 = 8323. The caller keeps x and y in range.
uint8_t AlphaAt(const std::vector<uint8_t>& px, int size, int x, int y)
{
    return px[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4 + 3];
}

TEST(SnapshotTest, AModelBuiltHiddenIsFramedLitAndOnATransparentGround)
{
    Scene scene("Studio");
    GameObject& root = scene.CreateObject("Model");
    root.SetActive(false); // pictured without ever being shown
    GameObject& part = scene.CreateObject("Part", &root.transform());
    part.transform().SetPosition(Vec3(100.0f, 0.0f, 0.0f)); // framing follows the model wherever it stands
    part.AddComponent<MeshRenderer>(Primitives::Box(Vec3(2.0f, 1.0f, 1.0f)), Material{Vec4(1.0f, 0.2f, 0.2f, 1.0f)});
    GameObject& hidden = scene.CreateObject("Hidden", &root.transform());
    // Inactive by its own flag below the pictured root, so it is skipped, while the root's own
    // inactive state does not stop the picture.
    hidden.SetActive(false);
    hidden.AddComponent<MeshRenderer>(Primitives::Box(Vec3(50.0f)));

    constexpr int size = 64;
    const std::vector<uint8_t> px = Snapshot(root, size, size);
    // Fatal on a mismatch, because the checks below index into the buffer.
    ASSERT_EQ(px.size(), size_t(size * size * 4));
    EXPECT_EQ(AlphaAt(px, size, 32, 32), 255) << "the model fills the middle";
    EXPECT_EQ(AlphaAt(px, size, 0, 0), 0) << "corners stay clear";
    EXPECT_EQ(AlphaAt(px, size, size - 1, size - 1), 0);
    // The hidden part would have filled the whole picture: left out.
    int covered = 0;
    bool edgeTouched = false;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (AlphaAt(px, size, x, y) > 0) {
                ++covered;
                edgeTouched |= x == 0 || y == 0 || x == size - 1 || y == size - 1;
            }
    // At least a fifth of the picture, 4096 / 5 = 819 pixels, so a model framed too small fails.
    EXPECT_GT(covered, size * size / 5);
    EXPECT_FALSE(edgeTouched) << "a margin is kept";
    // Red, shaded: the lit faces differ from each other.
    const uint8_t* mid = &px[(32 * size + 32) * 4];
    EXPECT_GT(mid[0], mid[1]);
    bool shaded = false;
    for (int y = 0; y < size && !shaded; ++y)
        for (int x = 0; x < size && !shaded; ++x)
            shaded = AlphaAt(px, size, x, y) == 255 && px[(y * size + x) * 4] + 20 < mid[0];
    EXPECT_TRUE(shaded) << "faces turned from the light are darker";
}

TEST(SnapshotTest, NothingToDrawGivesAnEmptyPicture)
{
    Scene scene("Studio");
    GameObject& root = scene.CreateObject("Empty");
    const std::vector<uint8_t> px = Snapshot(root, 8, 4);
    ASSERT_EQ(px.size(), 8u * 4u * 4u);
    for (uint8_t b : px)
        ASSERT_EQ(b, 0);
    // A zero width leaves no pixels, so the buffer is empty rather than zero-filled.
    EXPECT_TRUE(Snapshot(root, 0, 10).empty());
}

} // namespace
} // namespace zk
