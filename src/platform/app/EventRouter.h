#pragma once
// Sorts SDL's events: keys to Input, pointer and text to the UI (in drawable
// pixels), and window-level requests back to the front end.

#include "platform/core/Math.h"

#include <SDL2/SDL.h>

#include <cstdint>

namespace zk {

struct FrontEndRequests {
    bool Quit = false;
    bool ToggleFullscreen = false; // F11
    bool Screenshot = false;       // F12
    bool ToggleStats = false;      // F3
    bool FocusLost = false;
    bool FocusGained = false;
};

class EventRouter {
public:
    // `pointScale` converts window points to drawable pixels; `drawable` is
    // the drawable size (touch positions arrive normalised to it).
    void Handle(const SDL_Event& e, float pointScale, Vec2 drawable, FrontEndRequests& out);
    // Finger id to UI pointer id (1 and up); the slot is freed when the finger lifts.
    int PointerForFinger(int64_t finger, bool release);

private:
    static constexpr int MaxFingers = 10;
    int64_t _fingers[MaxFingers] = {};
    bool _used[MaxFingers] = {};
};

} // namespace zk
