// A phone's touch screen on the real game scene: SDL finger events go through
// the front end's event router to the UI, as in the windowed game. One finger
// taps the mission screen's OK, one drags the floating joystick and steers the
// zarvok, and a second finger presses the pause button while the first still
// holds the stick.

#include "level/GameManager.h"
#include "level/PopupMission.h"
#include "level/PopupPause.h"
#include "platform/app/EventRouter.h"
#include "platform/app/UiBridge.h"
#include "platform/app/UiSystemBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/store/Settings.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTestDriver.h"
#include "run/CommandLine.h"
#include "run/RunSetup.h"
#include "scenes/SceneRegistry.h"
#include "scenes/game/ResultScreens.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "zarvok/DinoController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec3;

constexpr Vec2 Drawable{1280.0f, 720.0f};

class TouchPlay : public ::testing::Test {
protected:
    zk::Engine engine;
    zk::EventRouter router;

    void SetUp() override
    {
        zk::Settings::Close();
        zk::Input::Reset();
        zk::UiInput::Reset();
        PrepareRunProgress(CommandLine{});
        GameSave::GameMode = GameEnum::GameMode::Campaign;
        GameSave::SetCurrentLevel(1);
        zk::Screen::Set(Drawable);
        zk::UiBridge::SetBackend(&zk::UiSystemBackend::Instance());
        RegisterScenes();
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::GameScene));
        Ticks(5);
    }

    void TearDown() override
    {
        zk::UiBridge::SetBackend(nullptr);
        zk::UiInput::Reset();
        zk::Input::Reset();
    }

    // As the front end runs them: the input's tick ends after each.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            engine.Tick();
            zk::Input::EndTick();
        }
    }

    // A finger event at a drawable pixel, normalised as SDL sends it.
    void Finger(Uint32 type, SDL_FingerID finger, Vec2 px)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = px.x / Drawable.x;
        e.tfinger.y = px.y / Drawable.y;
        zk::FrontEndRequests unused;
        router.Handle(e, 1.0f, Drawable, unused);
    }

    void Tap(SDL_FingerID finger, Vec2 px)
    {
        Finger(SDL_FINGERDOWN, finger, px);
        Finger(SDL_FINGERUP, finger, px);
    }

    static Vec2 CentreOf(const std::string& path)
    {
        std::optional<Vec2> at = zk::UiTestDriver::ScreenCenter(path);
        EXPECT_TRUE(at) << path;
        return at.value_or(Vec2(-1.0f));
    }

    static Vec3 ZarvokPosition() { return GameManager::Instance().Dino->transform().Position(); }
};

TEST_F(TouchPlay, AFingerSteersTheZarvokAndASecondOnePressesPause)
{
    ASSERT_TRUE(PopupMission::Instance().IsShown());
    Tap(1, CentreOf(std::string(PopupCanvasName) + "/PopupMission/PanelMain/ButtonClose"));
    EXPECT_FALSE(PopupMission::Instance().IsShown()) << "a tap presses the mission screen's OK";
    Ticks(2);

    // Down in the left half (the stick's area), then dragged to the right.
    const Vec2 down(260.0f, 420.0f);
    Finger(SDL_FINGERDOWN, 7, down);
    Finger(SDL_FINGERMOTION, 7, down + Vec2(60.0f, 0.0f));
    Finger(SDL_FINGERMOTION, 7, down + Vec2(160.0f, 0.0f));
    EXPECT_EQ(zk::Input::ActiveDevice(), zk::InputDevice::VirtualStick);
    EXPECT_GT(zk::Input::Direction().x, 0.9f);
    EXPECT_NEAR(zk::Input::Direction().y, 0.0f, 0.05f);
    const Vec3 before = ZarvokPosition();
    Ticks(60);
    const Vec3 moved = ZarvokPosition() - before;
    EXPECT_GT(moved.x, 2.0f) << "the zarvok walks to the right";
    EXPECT_LT(std::abs(moved.z), 0.2f * moved.x);

    // Dragged up the screen: the stick points forward.
    Finger(SDL_FINGERMOTION, 7, down + Vec2(0.0f, -160.0f));
    EXPECT_GT(zk::Input::Direction().y, 0.9f);
    EXPECT_NEAR(zk::Input::Direction().x, 0.0f, 0.05f);

    // A second finger on the pause button, the first one still down.
    Tap(8, CentreOf("HudCanvas/ButtonPause"));
    EXPECT_TRUE(PopupPause::Instance().IsShown()) << "the second finger's tap pressed pause";
    EXPECT_EQ(zk::Input::VirtualStick(), Vec2(0.0f)) << "the stick lets go under the pause screen";
    Finger(SDL_FINGERUP, 7, down);
    EXPECT_EQ(zk::Input::VirtualStick(), Vec2(0.0f));
    EXPECT_FALSE(zk::UiInput::IsPointerCaptured(1) || zk::UiInput::IsPointerCaptured(2));
}

} // namespace
} // namespace zarvok
