/*
 * Ticks the engine back to back without a window, until the engine or a signal asks to quit or the
 * run time is reached.
 */
#include "platform/app/App.h"
#include "platform/app/QuitSignal.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace zk {

int RunHeadless(Engine& engine, const AppOptions& options, const StartFn& start)
{
    Input::Reset();
    // UI layout and the published camera still need a screen size.
    Screen::Set(Vec2(float(options.Width), float(options.Height)));
    if (!options.ScreenshotFile.empty())
        Log::Warning("Headless run: nothing is drawn, so no screenshot is written");
    if (start)
        start();
    const double end = options.RunSeconds;
    // A negative RunSeconds means no time limit. The small tolerance keeps rounding in the clock
    // from adding one extra tick.
    while (!Engine::QuitRequested() && !QuitSignal::Received() && (end < 0.0 || Time::UnscaledSeconds() < end - 1e-9)) {
        engine.Tick();
        Input::EndTick();
    }
    return 0;
}

} // namespace zk
