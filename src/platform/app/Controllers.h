#pragma once
// Game controllers through SDL's controller database (its built-in one, plus
// the mappings of SDL_GAMECONTROLLERCONFIG or SDL_GAMECONTROLLERCONFIG_FILE,
// which SDL reads when its controller subsystem starts): opened when plugged
// in, also mid-game, closed when pulled out. The first one drives the
// left-stick direction and takes the rumble. Any controller's buttons work
// the screens: A presses (as Return: the focused button), B and Start go back
// (as Escape: close a screen, pause and resume in a level), and the D-pad is
// the arrow keys (the focus on the screens, steering in a level).

#include "platform/core/Math.h"

#include <SDL2/SDL.h>

#include <vector>

namespace zk {

class Controllers {
public:
    Controllers() = default;
    ~Controllers();
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    // Handles SDL_CONTROLLERDEVICEADDED / REMOVED and the buttons; returns true if it used the event.
    bool Handle(const SDL_Event& e);
    // The first controller's left stick, y forward, dead zone removed.
    Vec2 LeftStick() const;
    bool Rumble(float strength, uint32_t milliseconds);
    size_t Count() const { return _pads.size(); }

    // Radial dead zone: below `deadZone` is rest, above it rescales to [0, 1].
    static Vec2 ApplyDeadZone(Vec2 raw, float deadZone = 0.2f);

private:
    std::vector<SDL_GameController*> _pads;
};

} // namespace zk
