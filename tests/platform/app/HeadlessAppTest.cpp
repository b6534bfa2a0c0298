/*
 * Runs the application loop without a window and checks what ends it: the requested play time or a
 * quit from the game. A start function fills the scene before the first tick, and a small
 * component counts its updates. The engine is created outside the run, so the test can still read
 * that component afterwards.
 */
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MainCamera.h"
#include "platform/render/Screen.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace zk;

// Counts its updates and can quit the run.
class Ticker : public Component {
public:
    int Updates = 0;
    // Updates counts up from 1, so -1 is never reached and the component does not quit by itself.
    int QuitAt = -1;
    bool SawKeyDown = false;

protected:
    void Update() override
    {
        ++Updates;
        // A key-down edge lasts for one tick; collecting it here lets the test see it after the
        // run is over.
        SawKeyDown |= Input::GetKeyDown(Key::E);
        if (Updates == QuitAt)
            Engine::RequestQuit();
    }
};

TEST(HeadlessApp, TicksForTheRequestedPlayTimeWithoutVideo)
{
    Engine engine;
    AppOptions o;
    o.RunSeconds = 2.0;
    o.Width = 640;
    o.Height = 360;
    Ticker* ticker = nullptr;
    int starts = 0;
    int rc = RunHeadless(engine, o, [&] {
        ++starts;
        EXPECT_EQ(Time::FrameCount(), 0u) << "the start function runs before the first tick";
        Scene& s = SceneManager::Active();
        ticker = &s.CreateObject("t").AddComponent<Ticker>();
        s.CreateObject("cam").AddComponent<Camera>();
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ticker->Updates, 120) << "two seconds are 120 ticks";
    EXPECT_NEAR(Time::UnscaledSeconds(), 2.0, 1e-4);
    EXPECT_EQ(Screen::Size(), Vec2(640, 360));
    EXPECT_EQ(MainCamera::ScreenSize(), Vec2(640, 360)) << "the camera is published headless";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // The screen size is global and the run has changed it to 640 by 360, so it is set back for
    // whatever runs next.
    Screen::Set({1280, 720});
}

TEST(HeadlessApp, StopsWhenTheGameQuitsAndWarnsAboutScreenshots)
{
    Engine engine;
    LogCapture log;
    AppOptions o;
    o.ScreenshotFile = "never.png";
    Ticker* ticker = nullptr;
    int rc = RunHeadless(engine, o, [&] {
        ticker = &SceneManager::Active().CreateObject("t").AddComponent<Ticker>();
        // The tenth update asks for the quit, and the count of 10 below shows that no further tick
        // follows.
        ticker->QuitAt = 10;
        Input::PressKey(Key::E); // injected before the first tick
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(ticker->Updates, 10);
    EXPECT_TRUE(ticker->SawKeyDown);
    EXPECT_FALSE(Input::GetKeyDown(Key::E)) << "edges are cleared after each tick";
    EXPECT_TRUE(log.Contains("no screenshot"));
}

} // namespace
