#pragma once
// The two front ends. Both take the run's Engine and a start function that
// the runner uses to register and load its scenes: it is called once the
// front end is ready (the window, its GL context and texture store exist),
// so that textures made while loading reach the GPU.
//
//   RunWindowed: an SDL window; fixed 1/60 s ticks with catch-up, 60 fps
//     target, the background and quit of AppLifecycle.h (focus lost or
//     minimised: paused and muted), F11 fullscreen, F12 screenshot into the
//     data directory, F3 statistics overlay; --screenshot runs quit after
//     writing their PNG; stops after RunSeconds of play as the headless one
//     does. Returns 0, or 1 when the window or the screenshot fails.
//   RunHeadless: no window, no GL, no SDL video; ticks as fast as it can
//     until the game quits or RunSeconds of play have passed.
// Both stop at the end of a frame once a quit signal has come (QuitSignal).

#include "platform/app/AppOptions.h"
#include "platform/core/Engine.h"

#include <functional>

namespace zk {

using StartFn = std::function<void()>;

int RunWindowed(Engine& engine, const AppOptions& options, const StartFn& start);
int RunHeadless(Engine& engine, const AppOptions& options, const StartFn& start);

} // namespace zk
