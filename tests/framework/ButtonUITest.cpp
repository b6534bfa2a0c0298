/*
 * Checks the press animation of ButtonUI by sending pointer events, advancing the engine in ticks
 * and reading the local scale. A press moves the button from its resting scale of 1.2 to its Scale
 * of 1.1, and a release brings it back past the rest and then exactly onto it. The click sound
 * goes through the static PlayClickSound hook, which the fixture replaces with a counter.
 */
#include "framework/ButtonUI.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarvok {
namespace {

// The engine is a member, so it exists before SetUp builds objects in the active scene. The hook
// is static and captures this fixture, so TearDown must clear it before the fixture goes away.
class ButtonUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zk::UiInput::Reset();
        ButtonUI::PlayClickSound = [this] { ++clicks; };
        auto& canvas = scene().CreateObject("Canvas");
        canvas.AddComponent<zk::Canvas>();
        auto& go = scene().CreateObject("Play", &canvas.transform());
        go.AddComponent<zk::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {300, 120}, {0, 0});
        go.AddComponent<zk::Image>();
        // Set before ButtonUI is added, so the component finds 1.2 in place as its rest.
        go.transform().SetLocalScale({1.2f, 1.2f, 1.0f}); // resting scale from the scene
        button = &go.AddComponent<ButtonUI>();
        button->Scale = {1.1f, 1.1f, 1.0f};
    }
    void TearDown() override
    {
        ButtonUI::PlayClickSound = nullptr;
        zk::UiInput::Reset();
    }
    zk::Scene& scene() { return zk::SceneManager::Active(); }
    zk::Vec3 scale() const { return button->transform().LocalScale(); }

    zk::Engine engine;
    ButtonUI* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonUITest, SinksToScaleWithASoundAndSpringsBackToRest)
{
    ASSERT_TRUE(zk::UiTestDriver::Press("Canvas/Play")) << zk::UiTestDriver::LastError();
    EXPECT_EQ(clicks, 1);
    engine.Ticks(1);
    EXPECT_GT(scale().x, 1.1f) << "on its way down, not there at once";
    EXPECT_LT(scale().x, 1.2f);
    engine.Ticks(5); // 0.1 s: past the press
    EXPECT_EQ(scale(), zk::Vec3(1.1f, 1.1f, 1.0f));
    zk::UiTestDriver::Release("Canvas/Play");
    EXPECT_EQ(clicks, 1) << "the sound is for the press only";
    // On the way back it overshoots its rest, then settles exactly there.
    float highest = 0.0f;
    // The overshoot shows only in frames between the release and the end, so the highest scale is
    // collected on the way.
    for (int i = 0; i < 30; ++i) {
        engine.Ticks(1);
        highest = std::max(highest, scale().x);
    }
    EXPECT_GT(highest, 1.2f);
    EXPECT_EQ(scale(), zk::Vec3(1.2f, 1.2f, 1.0f));
    EXPECT_FALSE(button->Moving());
    // Released off the button (dragged away): still back at rest.
    zk::UiTestDriver::Press("Canvas/Play");
    // The point (5, 5) is in a screen corner, away from the centred button, yet the release must
    // still reach the button that was pressed.
    zk::UiInput::PointerUp(0, {5, 5});
    engine.Ticks(30);
    EXPECT_EQ(scale(), zk::Vec3(1.2f, 1.2f, 1.0f));
}

TEST_F(ButtonUITest, MovesOnAPausedScreen)
{
    // Scaled time stands still at 0, so reaching the target proves that the motion runs on
    // unscaled time.
    zk::Time::SetTimeScale(0.0f);
    zk::UiTestDriver::Press("Canvas/Play");
    engine.Ticks(6);
    EXPECT_EQ(scale(), zk::Vec3(1.1f, 1.1f, 1.0f));
    zk::UiTestDriver::Release("Canvas/Play");
    engine.Ticks(30);
    EXPECT_EQ(scale(), zk::Vec3(1.2f, 1.2f, 1.0f));
    // The time scale is set through a static call, so it is put back for whatever runs next.
    zk::Time::SetTimeScale(1.0f);
}

TEST_F(ButtonUITest, NoSoundMovesSilently)
{
    // NoSound stops the call to the hook but not the motion.
    button->NoSound = true;
    zk::UiTestDriver::Press("Canvas/Play");
    engine.Ticks(6);
    EXPECT_EQ(scale(), zk::Vec3(1.1f, 1.1f, 1.0f));
    EXPECT_EQ(clicks, 0);
    zk::UiTestDriver::Release("Canvas/Play");
    // Without a sound hook (sound not set up) a press is silent, not a crash.
    button->NoSound = false;
    ButtonUI::PlayClickSound = nullptr;
    EXPECT_TRUE(zk::UiTestDriver::Press("Canvas/Play"));
    engine.Ticks(6);
    EXPECT_EQ(scale(), zk::Vec3(1.1f, 1.1f, 1.0f));
}

TEST_F(ButtonUITest, HiddenWhileHeldComesBackAtRestAndStaysThere)
{
    zk::UiTestDriver::Press("Canvas/Play");
    engine.Ticks(2); // part way down
    // Switching off puts the scale back at once, without a tick, so no half-pressed size is left
    // behind.
    button->gameObject().SetActive(false);
    EXPECT_EQ(scale(), zk::Vec3(1.2f, 1.2f, 1.0f));
    // The finger lifts after the button was switched off: nothing changes.
    zk::UiInput::PointerUp(0, {960, 540});
    EXPECT_EQ(scale(), zk::Vec3(1.2f, 1.2f, 1.0f));
    button->gameObject().SetActive(true);
    EXPECT_EQ(scale(), zk::Vec3(1.2f, 1.2f, 1.0f));
    // The same when only the component is disabled.
    zk::UiTestDriver::Press("Canvas/Play");
    engine.Ticks(6);
    button->SetEnabled(false);
    EXPECT_EQ(scale(), zk::Vec3(1.2f, 1.2f, 1.0f));
    // Enough ticks for a leftover animation to show itself by moving the scale.
    engine.Ticks(30);
    EXPECT_EQ(scale(), zk::Vec3(1.2f, 1.2f, 1.0f)) << "a switched-off button does not go on moving";
}

TEST_F(ButtonUITest, WorksBesideAButtonThatClicks)
{
    // Both components sit on one object and must both get the press: clicked counts the Button's
    // listener, clicks counts the sound.
    auto& clickable = button->gameObject().AddComponent<zk::Button>();
    int clicked = 0;
    clickable.OnClick.AddListener([&] { ++clicked; });
    EXPECT_TRUE(zk::UiTestDriver::Click("Canvas/Play"));
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(clicks, 1);
    engine.Ticks(30);
    EXPECT_EQ(scale(), zk::Vec3(1.2f, 1.2f, 1.0f)) << "back at rest after the click";
}

} // namespace
} // namespace zarvok
