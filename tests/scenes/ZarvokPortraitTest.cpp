/*
 * Checks that the pictures of the zarvoks and of the deploy rocket are drawn, kept and handed out
 * again. The portrait test records the scene's object count and the random generator first, asks
 * for pictures, and then compares both to show that drawing left no trace in the game. It then
 * shows a hidden card and expects the same stored picture on it. The rocket test reads the pixels
 * to judge the drawn shape.
 */
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "scenes/models/Pictures.h"
#include "scenes/models/ZarvokPortrait.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarvok::models {
namespace {

// Counts the pixels that are not fully transparent. A pixel takes four bytes with alpha last, so
// the loop visits bytes 3, 7, 11 and so on.
size_t Covered(const zk::Sprite& s)
{
    size_t n = 0;
    const std::vector<uint8_t>& px = s.Texture().Pixels();
    for (size_t i = 3; i < px.size(); i += 4)
        n += px[i] > 0;
    return n;
}

TEST(ZarvokPortraitTest, EachZarvokHasItsOwnPictureMadeOnceAndOnlyWhenShown)
{
    zk::Engine engine;
    const size_t objectsBefore = zk::SceneManager::Active().ObjectCount();
    // Drawing a picture leaves the game's random stream where it was.
    zk::Random::Seed(42);
    // A copy of the generator, not a reference, so it keeps the state from before the drawing.
    const zk::Rng expected = zk::Random::Global();
    auto first = ZarvokPortrait(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Texture().Width(), PortraitSize) << "drawn here, at its first use";
    // Also a copy: the comparison draws a number from each copy, and equal states give equal
    // numbers, while the game's own stream stays untouched.
    zk::Rng after = zk::Random::Global();
    zk::Rng copy = expected;
    EXPECT_EQ(after.Range(0, 1 << 30), copy.Range(0, 1 << 30)) << "the picture drew from the game's randomness";
    auto other = ZarvokPortrait(9);
    ASSERT_TRUE(first && other);
    EXPECT_EQ(first->Texture().Width(), PortraitSize);
    EXPECT_GT(Covered(*first), size_t(PortraitSize * PortraitSize / 10)) << "the zarvok fills its picture";
    EXPECT_NE(first->Texture().Pixels(), other->Texture().Pixels()) << "two zarvoks, two pictures";
    EXPECT_EQ(ZarvokPortrait(0), first) << "made once";
    EXPECT_EQ(zk::SceneManager::Active().ObjectCount(), objectsBefore) << "nothing left in the game's scene";

    // A card's picture goes on when the card is first shown.
    zk::Scene& scene = zk::SceneManager::Active();
    zk::GameObject& card = scene.CreateObject("Card");
    // Hidden before the picture's components are added, so the portrait is not requested until the
    // card is activated.
    card.SetActive(false);
    zk::GameObject& picture = scene.CreateObject("Portrait", &card.transform());
    auto& image = picture.AddComponent<zk::Image>();
    picture.AddComponent<ZarvokPortraitImage>().Id = 9;
    EXPECT_FALSE(image.SpritePicture);
    card.SetActive(true);
    // No engine tick has run since the activation, so the picture must be set during SetActive
    // itself.
    EXPECT_EQ(image.SpritePicture, other);
}

TEST(ZarvokPortraitTest, TheDeployRocketIsAPictureStandingUp)
{
    zk::Engine engine;
    auto rocket = RocketPicture();
    ASSERT_TRUE(rocket);
    EXPECT_EQ(RocketPicture(), rocket);
    const zk::CpuTexture& t = rocket->Texture();
    // The limits start inside out, so the first drawn pixel sets all four, and a blank picture
    // leaves bottom below top.
    int top = t.Height(), bottom = -1, left = t.Width(), right = -1;
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x)
            if (t.Pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.Width()) + static_cast<size_t>(x)) * 4 + 3]) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Must stop the test: for a blank 64 by 64 picture the next line would compare -65 with -130
    // and pass.
    ASSERT_GE(bottom, top) << "something is drawn";
    EXPECT_GT(bottom - top, 2 * (right - left)) << "tall and slim";
}

} // namespace
} // namespace zarvok::models
