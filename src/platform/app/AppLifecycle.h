#pragma once
// The window's life as a phone app's: it goes to the background (focus lost,
// minimised), comes back, and is closed by the player. In the background the
// sound is muted and the game may pause itself; the front end stops ticking
// until the window is back. The previous mute state is restored on return,
// so a player who had muted the game finds it muted.
//
// The hooks are set by src/level/LevelLifecycle.cpp, which the run driver
// (src/run/GameRun.cpp) installs before the first scene; without
// them going to the background only mutes and stops the ticks.

#include <functional>

namespace zk {

class AppLifecycle {
public:
    // The level's pause path: opens the pause screen where there is one.
    static inline std::function<void()> OnBackground;
    static inline std::function<void()> OnForeground;
    // The player closes the window: keep what must be kept.
    static inline std::function<void()> OnQuit;

    // Fed by the front end; each change is acted on once.
    void GoBackground();
    void GoForeground();
    void Quit();
    bool InBackground() const { return _background; }

private:
    bool _background = false;
    bool _wasMuted = false;
};

} // namespace zk
