/*
 * Turns SDL controller events into key presses and keeps the list of open controllers in the order
 * they were connected. Buttons from any of them go to Input as keys, while the stick and the
 * rumble use the front of the list. When that one is unplugged, the next moves up and takes over
 * both. Each connection or removal also updates the rumble callback held by Input.
 */
#include "platform/app/Controllers.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"

#include <optional>

namespace zk {

Controllers::~Controllers()
{
    // The callback captures this object, so it is withdrawn before the controllers close and the
    // object goes away.
    Input::SetRumble(nullptr);
    for (SDL_GameController* p : _pads)
        SDL_GameControllerClose(p);
}

namespace {

// The key a controller button stands for: A presses, B and Start go back
// (pause in a level), the D-pad is the arrows (focus on the screens, steering in a level).
std::optional<Key> KeyForButton(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return Key::Return;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
        return Key::Escape;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::Right;
    default:
        return std::nullopt;
    }
}

} // namespace

bool Controllers::Handle(const SDL_Event& e)
{
    if (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP) {
        std::optional<Key> k = KeyForButton(e.cbutton.button);
        // A button without a key still counts as used, so the caller does not get it back.
        if (!k)
            return true;
        if (e.type == SDL_CONTROLLERBUTTONUP) {
            Input::ReleaseKey(*k);
            return true;
        }
        // The screens read the keys in the next tick (UiFocus), as the keyboard's.
        Input::PressKey(*k);
        return true;
    }
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device, `which` is a device index, good only for opening it; for a removed
        // one it is an instance id, hence the comparison by SDL_JoystickInstanceID below.
        if (SDL_GameController* p = SDL_GameControllerOpen(e.cdevice.which)) {
            _pads.push_back(p);
            const char* name = SDL_GameControllerName(p);
            Log::Info(std::string("Input: controller connected: ") + (name ? name : "unnamed"));
        }
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        for (size_t i = 0; i < _pads.size(); ++i)
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(_pads[i])) == e.cdevice.which) {
                SDL_GameControllerClose(_pads[i]);
                _pads.erase(_pads.begin() + static_cast<std::ptrdiff_t>(i));
                Log::Info("Input: controller disconnected");
                break;
            }
    } else {
        return false;
    }
    if (_pads.empty())
        Input::SetRumble(nullptr);
    else
        Input::SetRumble([this](float strength, uint32_t ms) { return Rumble(strength, ms); });
    return true;
}

Vec2 Controllers::ApplyDeadZone(Vec2 raw, float deadZone)
{
    float len = glm::length(raw);
    if (len <= deadZone || len <= 0.0f)
        return Vec2(0.0f);
    // Rescaling makes the output start from 0 at the edge of the zone instead of jumping: with a
    // zone of 0.2, a length of 0.6 gives 0.4 / 0.8 = 0.5. The cap holds diagonals, whose raw
    // length can exceed 1, to full deflection.
    float scaled = glm::min(1.0f, (len - deadZone) / (1.0f - deadZone));
    return raw / len * scaled;
}

Vec2 Controllers::LeftStick() const
{
    if (_pads.empty())
        return Vec2(0.0f);
    SDL_GameController* p = _pads.front();
    auto axis = [p](SDL_GameControllerAxis a) { return float(SDL_GameControllerGetAxis(p, a)) / 32767.0f; };
    // SDL's y grows downward (stick pulled back); the game's y is forward.
    Vec2 raw(axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY));
    // An axis reaches -32768, which divided by 32767 falls just below -1.
    return ApplyDeadZone(glm::clamp(raw, Vec2(-1.0f), Vec2(1.0f)));
}

bool Controllers::Rumble(float strength, uint32_t milliseconds)
{
    if (_pads.empty())
        return false;
    // Both motors get the same level; a strength of 0.5 becomes 32767.
    auto level = static_cast<Uint16>(Clamp01(strength) * 65535.0f);
    return SDL_GameControllerRumble(_pads.front(), level, level, milliseconds) == 0;
}

} // namespace zk
