/*
 * Runs the engine in a window until the player, the engine, a quit signal or the time limit ends
 * the run. Each pass drains the SDL events into a request record, advances the engine by as many
 * ticks as the frame clock grants, then builds the UI list, renders, takes any screenshot due and
 * swaps. Ticks and frames are separate, so one frame may hold no tick or several. In the
 * background no ticks run, but frames are still drawn at a slow rate.
 */
#include "platform/app/App.h"
#include "platform/app/AppLifecycle.h"
#include "platform/app/Controllers.h"
#include "platform/app/EventRouter.h"
#include "platform/app/FrameClock.h"
#include "platform/app/FrameLog.h"
#include "platform/app/QuitSignal.h"
#include "platform/app/Screenshot.h"
#include "platform/app/StatsOverlay.h"
#include "platform/app/UiBridge.h"
#include "platform/app/UiSystemBackend.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/Screen.h"
#include "platform/store/DataDirectory.h"

#include <cmath>
#include <cstdio>

namespace zk {
namespace {

// Ties the GL texture store to the renderer's lifetime.
struct StoreScope {
    // The destructor sets nullptr instead of restoring an earlier store, so these scopes must not
    // be nested.
    explicit StoreScope(TextureStore& s) { TextureStore::SetCurrent(&s); }
    ~StoreScope() { TextureStore::SetCurrent(nullptr); }
    StoreScope(const StoreScope&) = delete;
    StoreScope& operator=(const StoreScope&) = delete;
};

// Reads back the frame just rendered, so it must run after Render and before the swap, which
// leaves the back buffer undefined.
bool Capture(const gl::GlRenderer& renderer, Vec2 size, const std::string& path)
{
    std::vector<uint8_t> pixels;
    renderer.ReadPixels(int(size.x), int(size.y), pixels);
    std::string error;
    if (!WritePng(path, int(size.x), int(size.y), pixels, error)) {
        Log::Error("Screenshot failed: " + error);
        return false;
    }
    Log::Notice("Screenshot written: " + path);
    return true;
}

// --max-seconds: the run's length in simulated (unscaled) seconds.
bool TimeIsUp(const AppOptions& options)
{
    // A negative RunSeconds means no limit. The slack absorbs rounding in the clock: with a limit
    // of 2.0, a clock at 1.9999999995 already counts as done instead of costing one more tick.
    return options.RunSeconds >= 0.0 && Time::UnscaledSeconds() >= options.RunSeconds - 1e-9;
}

} // namespace

int RunWindowed(Engine& engine, const AppOptions& options, const StartFn& start)
{
    Input::Reset();
    if (!UiBridge::Backend())
        UiBridge::SetBackend(&UiSystemBackend::Instance()); // the scenes' own UI
    // Declaration order matters: locals are destroyed in reverse, so the texture store is unset
    // before the renderer goes, and the renderer goes before the window that holds its GL context.
    Window window;
    std::string error;
    if (!window.Open(options, error)) {
        Log::Error("Window: " + error);
        return 1;
    }
    gl::GlRenderer renderer;
    if (!renderer.Init(window.Dialect())) {
        Log::Error("Renderer: cannot start");
        return 1;
    }
    StoreScope store(renderer.Textures());
    Controllers pads;
    EventRouter router;
    StatsOverlay stats;
    FrameClock clock(options.MaxTicksPerFrame);
    UiDrawList ui;
    // Set before start runs, so whatever it sets up already sees the real drawable size.
    Screen::Set(window.DrawableSize(), window.DpiScale());
    if (start)
        start();

    const bool autoShot = !options.ScreenshotFile.empty();
    const std::string dataDir = options.DataDirectory.empty() ? DataDirectory::Resolve().Path.string()
                                                              : options.DataDirectory;
    bool showStats = options.ShowStats, quit = false, shotTaken = false;
    AppLifecycle life;
    int exitCode = 0;
    const double freq = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();

    while (!quit && !Engine::QuitRequested() && !QuitSignal::Received()) {
        FrontEndRequests req;
        float scale = window.DpiScale();
        Vec2 drawable = window.DrawableSize();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (!pads.Handle(e))
                router.Handle(e, scale, drawable, req);
        }
        if (req.Quit) {
            life.Quit(); // the player closed the window
            break;
        }
        if (req.ToggleFullscreen)
            window.SetFullscreen(!window.Fullscreen());
        if (req.ToggleStats)
            showStats = !showStats;
        // An automated screenshot run keeps going whatever the window manager does.
        if (req.FocusLost && !req.FocusGained && !autoShot)
            life.GoBackground();
        if (req.FocusGained && life.InBackground()) {
            life.GoForeground();
            clock.Reset();
        }
        const bool paused = life.InBackground();
        Input::SetControllerStick(pads.LeftStick());

        Uint64 now = SDL_GetPerformanceCounter();
        double real = double(now - last) / freq;
        // This moves on in paused passes too, so the first pass after a pause measures one frame
        // and not the whole absence.
        last = now;
        int ticks = paused ? 0 : clock.Advance(real);
        // The stop conditions are tested before each tick, so a batch of several ends on the very
        // tick that reaches the limit.
        for (int i = 0; i < ticks && !Engine::QuitRequested() && !QuitSignal::Received() && !TimeIsUp(options); ++i) {
            engine.Tick();
            Input::EndTick();
        }
        // Draw the last state, then stop (as a headless run stops at the same tick).
        if (TimeIsUp(options))
            quit = true;

        // Read again because the fullscreen toggle above may have changed the size since the
        // events were handled.
        drawable = window.DrawableSize();
        Screen::Set(drawable, window.DpiScale());
        UiBridge::BuildDrawList(ui, drawable);
        if (showStats)
            stats.Append(ui, renderer.Stats(), StatsOverlay::ScaleFor(drawable), drawable, Screen::SafeArea(drawable));
        renderer.Render(drawable, &ui);

        if (req.Screenshot)
            Capture(renderer, drawable, NextScreenshotPath(dataDir));
        // A run whose time limit equals the screenshot time still gets its picture, because quit
        // only ends the loop after this pass.
        if (autoShot && Time::UnscaledSeconds() >= options.ScreenshotAfter - 1e-9) {
            exitCode = Capture(renderer, drawable, options.ScreenshotFile) ? 0 : 1;
            shotTaken = true;
            quit = true;
        }
        window.Swap();
        stats.FrameDone(real);
        if (options.Frames)
            options.Frames->Add(renderer.Stats(), real);

        // Pace to the target frame rate when the swap does not wait for the display.
        double budget = 1.0 / double(std::max(1, Time::TargetFrameRate()));
        if (paused)
            budget = 0.1; // idle while in the background
        // At 60 frames a second the budget is 16.7 ms, so a pass that took 5 ms sleeps 11 ms, the
        // fraction being cut off. A paused pass sleeps even with vsync on, giving at most about
        // ten passes a second.
        if (!window.VSync() || paused) {
            double spent = double(SDL_GetPerformanceCounter() - now) / freq;
            if (spent < budget)
                SDL_Delay(Uint32((budget - spent) * 1000.0));
        }
    }
    if (autoShot && !shotTaken) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", Time::UnscaledSeconds());
        Log::Warning(std::string("No screenshot written: the run ended after ") + seconds +
                     " s of play, before the screenshot's time");
    }
    return exitCode;
}

} // namespace zk
