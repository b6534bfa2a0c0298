// The game from the menu to the next level without a pointer: once with the
// keyboard alone, once with a controller alone. Keys reach the game as SDL
// key events through the front end's event router; the controller is SDL's
// virtual pad, read through the front end's controller layer, its stick fed
// to the input each tick as the window's loop feeds it. The built-in player
// only decides where to walk: its wish goes in as arrow keys or as the
// stick's axes. Nothing is clicked and no screen is called directly.

#include "app/AdsTestSupport.h"
#include "arena/ArenaHooks.h"
#include "arena/ArenaSources.h"
#include "data/TavSave.h"
#include "level/GameManager.h"
#include "level/LevelHooks.h"
#include "level/PopupMission.h"
#include "level/PopupWin.h"
#include "platform/app/Controllers.h"
#include "platform/app/EventRouter.h"
#include "platform/app/UiBridge.h"
#include "platform/app/UiSystemBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/Services.h"
#include "platform/store/Settings.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTestDriver.h"
#include "run/AutoPilot.h"
#include "run/CommandLine.h"
#include "run/RunSetup.h"
#include "scenes/SceneRegistry.h"
#include "scenes/flow/MenuScreens.h"
#include "scenes/game/ResultScreens.h"
#include "support/ScratchDir.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "vocab/SettingKeys.h"
#include "zarvok/DinoController.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zarvok {
namespace {

using zk::Vec2;

constexpr Vec2 Drawable{1280.0f, 720.0f};

enum class Hands { Keyboard, Controller };
enum class Act { Confirm, Back, Up, Down, Left, Right };

class NoPointerPlay : public ::testing::TestWithParam<Hands> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        zk::Settings::Close();
        zk::Settings::DeleteAll();
        zk::Resources::Clear();
        zk::Input::Reset();
        zk::UiInput::Reset();
        GameSave::ResetRunState();
        LevelHooks::Clear();
        TavSave::TavConfig = {};
        zk::Services::Configure(dir.Path());
        testing::InstallLocalAds(adsShown, 2.0, 1.0);
        PrepareRunProgress(CommandLine{});
        // Past the first visit's hand, whose tap plays level 1 at once: the menu as it stays.
        zk::Settings::SetInt(SettingKeys::HandTutorialPlay, 1);
        zk::Screen::Set(Drawable);
        zk::UiBridge::SetBackend(&zk::UiSystemBackend::Instance());
        ArenaSources::UseAppStores();
        ArenaHooks::Install();
        RegisterScenes();
        zk::AdOverlay::Install(zk::SceneManager::Persistent());
        pilot = &zk::SceneManager::Persistent().CreateObject("Run").AddComponent<AutoPilot>();
        pilot->DrivesStick = false;
        if (GetParam() == Hands::Controller) {
            padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, SDL_CONTROLLER_BUTTON_MAX, 0);
            ASSERT_GE(padIndex, 0) << SDL_GetError();
            Pump();
            ASSERT_EQ(pads.Count(), 1u);
            pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(padIndex));
            ASSERT_NE(pad, nullptr);
        }
    }

    void TearDown() override
    {
        if (padIndex >= 0)
            SDL_JoystickDetachVirtual(padIndex);
        Pump();
        zk::UiBridge::SetBackend(nullptr);
        zk::UiInput::Reset();
        zk::Input::Reset();
        zk::Time::SetTimeScale(1.0f);
        GameSave::ResetRunState();
        LevelHooks::Clear();
        zk::Services::Reset();
        zk::Settings::DeleteAll();
        zk::Resources::Clear();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // What SDL has queued for the front end, handled as the window's loop handles it.
    void Pump()
    {
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            zk::FrontEndRequests unused;
            if (!pads.Handle(e))
                router.Handle(e, 1.0f, Drawable, unused);
        }
    }

    void Key(SDL_Scancode code, bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        zk::FrontEndRequests unused;
        router.Handle(e, 1.0f, Drawable, unused);
    }

    void Hold(Act act, bool down)
    {
        static constexpr SDL_Scancode Keys[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_UP,
                                                SDL_SCANCODE_DOWN,   SDL_SCANCODE_LEFT,   SDL_SCANCODE_RIGHT};
        static constexpr SDL_GameControllerButton Buttons[] = {
            SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_DPAD_UP,
            SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
        const auto i = static_cast<size_t>(act);
        if (GetParam() == Hands::Keyboard) {
            Key(Keys[i], down);
        } else {
            SDL_JoystickSetVirtualButton(pad, Buttons[i], down ? SDL_PRESSED : SDL_RELEASED);
            Pump();
        }
    }

    // A press and release a few frames apart, then time for the screen to answer.
    void Press(Act act, double settle = 0.6)
    {
        Hold(act, true);
        Ticks(3);
        Hold(act, false);
        RunFor(settle);
    }

    // The built-in player's wish, as arrow keys or the stick's axes.
    void Steer(Vec2 wish)
    {
        if (GetParam() == Hands::Controller) {
            // SDL's y grows toward the player; the game's forward is up.
            SDL_JoystickSetVirtualAxis(pad, 0, static_cast<Sint16>(wish.x * 32767.0f));
            SDL_JoystickSetVirtualAxis(pad, 1, static_cast<Sint16>(-wish.y * 32767.0f));
            Pump();
            return;
        }
        const bool want[4] = {wish.y > 0.38f, wish.y < -0.38f, wish.x < -0.38f, wish.x > 0.38f};
        static constexpr SDL_Scancode Arrows[] = {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT,
                                                  SDL_SCANCODE_RIGHT};
        for (int i = 0; i < 4; ++i)
            if (want[i] != held[i]) {
                Key(Arrows[i], want[i]);
                held[i] = want[i];
            }
    }

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            if (steering)
                Steer(pilot->LastStick());
            if (GetParam() == Hands::Controller)
                Pump();
            zk::Input::SetControllerStick(pads.LeftStick());
            engine.Tick();
            zk::Input::EndTick();
        }
    }
    void RunFor(double seconds) { Ticks(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Runs until `done` holds, at most `seconds`; whether it came.
    bool RunUntil(const std::function<bool()>& done, double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done())
                return true;
            Ticks(1);
        }
        return done();
    }

    static bool Shown(const std::string& path)
    {
        zk::GameObject* o = zk::UiTestDriver::Find(path);
        return o && o->ActiveInHierarchy();
    }
    static std::string Active() { return std::string(zk::SceneManager::ActiveName()); }
    static bool MissionShown() { return PopupMission::Exists() && PopupMission::Instance().IsShown(); }
    static bool WinShown() { return PopupWin::Exists() && PopupWin::Instance().IsShown(); }
    static bool AdShown() { return Shown(std::string(zk::AdOverlay::RootName) + "/Screen"); }

    zk::Engine engine;
    zk::EventRouter router;
    zk::Controllers pads;
    zktest::ScratchDir dir;
    std::vector<std::string> adsShown;
    zk::Ref<AutoPilot> pilot;
    int padIndex = -1;
    SDL_Joystick* pad = nullptr;
    bool steering = false;
    bool held[4] = {};
};

TEST_P(NoPointerPlay, FromTheMenuThroughLevelOneToLevelTwo)
{
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::MenuScene));
    RunFor(1.5);

    // Down from deploy to the bottom bar, along it to the login reward: open it, go back, open it again, claim
    // today's and take the reward.
    auto focused = [] {
        const zk::GameObject* f = zk::UiFocus::Focused();
        return f ? f->Name() : std::string("(none)");
    };
    Press(Act::Down);
    EXPECT_EQ(focused(), "ButtonDeploy") << "the first key lands on the main action";
    EXPECT_TRUE(zk::UiFocus::RingShown());
    for (Act a : {Act::Down, Act::Left, Act::Left})
        Press(a);
    ASSERT_EQ(focused(), "ButtonLogin");
    Press(Act::Confirm);
    ASSERT_TRUE(Shown(menu_paths::LoginPanel));
    Press(Act::Back);
    ASSERT_FALSE(Shown(menu_paths::LoginPanel)) << "Back closes the login reward";
    EXPECT_EQ(focused(), "ButtonLogin") << "and the focus is back where the popup was opened";
    Press(Act::Confirm);
    ASSERT_TRUE(Shown(menu_paths::LoginPanel));
    Press(Act::Confirm);
    ASSERT_TRUE(Shown(menu_paths::RewardPanel)) << "Confirm claims the day, the popup's main action";
    Press(Act::Confirm);
    ASSERT_FALSE(Shown(menu_paths::RewardPanel));
    ASSERT_FALSE(Shown(menu_paths::LoginPanel));
    Press(Act::Right);
    EXPECT_EQ(focused(), "ButtonLogin") << "the key after the screens closed lands where they were opened";
    Press(Act::Right);
    EXPECT_EQ(focused(), "ButtonQuest");
    Press(Act::Up);
    EXPECT_EQ(focused(), "ButtonNext") << "the stage's next arrow sits above, nearer the row";
    Press(Act::Right);
    ASSERT_EQ(focused(), "ButtonDeploy");
    // Deploy, then the campaign in the mode choice.
    Press(Act::Confirm);
    ASSERT_TRUE(Shown(menu_paths::Campaign)) << "Confirm on the menu deploys";
    Press(Act::Back);
    ASSERT_FALSE(Shown(menu_paths::Campaign)) << "Back closes the mode choice";
    Press(Act::Confirm);
    ASSERT_TRUE(Shown(menu_paths::Campaign));
    Press(Act::Confirm);
    ASSERT_TRUE(RunUntil([] { return Active() == Constants::GameScene; }, 15.0)) << Active();
    ASSERT_TRUE(RunUntil(MissionShown, 2.0));
    EXPECT_EQ(GameSave::GetCurrentLevel(), 1);

    // The mission screen closes on the confirm, then the player's wish steers.
    Press(Act::Confirm, 0.1);
    ASSERT_FALSE(MissionShown());
    const zk::Vec3 start = GameManager::Instance().Dino->transform().Position();
    steering = true;
    RunFor(3.0);
    EXPECT_GT(glm::length(GameManager::Instance().Dino->transform().Position() - start), 2.0f)
        << "the zarvok walks on the " << (GetParam() == Hands::Keyboard ? "arrow keys" : "stick");
    // Pause and resume on Back on the way.
    Press(Act::Back, 0.3);
    EXPECT_TRUE(Shown(std::string(PopupCanvasName) + "/PopupPause/PanelMain")) << "Back pauses";
    Press(Act::Back, 0.3);
    EXPECT_FALSE(Shown(std::string(PopupCanvasName) + "/PopupPause/PanelMain")) << "and resumes";
    ASSERT_TRUE(RunUntil(WinShown, 300.0)) << "level 1 won by the player's wish alone";
    steering = false;
    Steer(Vec2(0.0f));

    // The win screen's interstitial, closed by Back, then Next.
    ASSERT_TRUE(RunUntil(AdShown, 3.0));
    Press(Act::Back);
    EXPECT_FALSE(AdShown()) << "Back closes the ad";
    ASSERT_TRUE(WinShown());
    Press(Act::Confirm, 0.1);
    EXPECT_EQ(GameSave::GetCurrentLevel(), 2) << "Confirm on the win screen is next";
    ASSERT_TRUE(RunUntil([] { return Active() == Constants::LoadingScene; }, 2.0)) << Active();
    ASSERT_TRUE(RunUntil([] { return Active() == Constants::GameScene; }, 15.0)) << Active();
    ASSERT_TRUE(RunUntil(MissionShown, 2.0)) << "level 2 opens with its mission screen";
    Press(Act::Confirm, 0.1);
    EXPECT_FALSE(MissionShown());
}

INSTANTIATE_TEST_SUITE_P(Hands, NoPointerPlay, ::testing::Values(Hands::Keyboard, Hands::Controller),
                         [](const ::testing::TestParamInfo<Hands>& hands) {
                             return hands.param == Hands::Keyboard ? std::string("KeyboardAlone")
                                                                   : std::string("ControllerAlone");
                         });

} // namespace
} // namespace zarvok
