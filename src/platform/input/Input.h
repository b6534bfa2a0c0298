#pragma once
// The player's input, read by the game each tick.
//
// Direction(): the two-axis direction of the active device, x to the right
// and y forward, its length at most 1. The devices are the keyboard (WASD
// and the arrows), a game controller's left stick and the on-screen virtual
// stick that the UI's joystick sets. The active device is the one that moved
// last; when it rests and another is held, that one takes over.
//
// Keys: GetKey while held; GetKeyDown / GetKeyUp for the first tick after a
// press or a release, so a tap shorter than a tick is still seen once.
//
// The front end feeds the state (PressKey, SetControllerStick, ...) and calls
// EndTick after each tick; tests feed it the same way.

#include "platform/core/Math.h"
#include "platform/input/Key.h"

#include <cstdint>
#include <functional>

namespace zk {

enum class InputDevice { Keyboard, Controller, VirtualStick };

class Input {
public:
    static Vec2 Direction();
    static InputDevice ActiveDevice() { return _active; }

    static bool GetKey(Key k) { return !_blocked && _held[Index(k)]; }
    static bool GetKeyDown(Key k) { return !_blocked && _down[Index(k)]; }
    static bool GetKeyUp(Key k) { return !_blocked && _up[Index(k)]; }

    // While blocked (something covers the whole game, as a full-screen ad
    // does) the game reads no keys and no direction; the state is still kept.
    static void SetBlocked(bool blocked) { _blocked = blocked; }
    static bool Blocked() { return _blocked; }

    // The screens' own reads (UiFocus): an overlay that blocks the game's
    // keys is a screen too, and takes them.
    static bool UiKey(Key k) { return _held[Index(k)]; }
    static bool UiKeyDown(Key k) { return _down[Index(k)]; }
    // A press the screens used (focus moved, a button pressed): whatever
    // reads the key later in this tick does not see it go down.
    static void ConsumeKeyDown(Key k) { _down[Index(k)] = false; }
    // The controller's left stick as last fed, dead zone applied.
    static Vec2 ControllerStick() { return _controller; }

    // The UI's on-screen joystick; (0, 0) when released. Longer vectors are cut to length 1.
    static void SetVirtualStick(Vec2 value);
    static Vec2 VirtualStick() { return _virtual; }

    // Makes a connected controller rumble; does nothing (and returns false) without one.
    static bool Vibrate(float seconds = 0.4f, float strength = 1.0f);

    // ---- fed by the front end (and tests) ----
    static void PressKey(Key k);
    static void ReleaseKey(Key k);
    // Left stick, y forward, dead zone already applied.
    static void SetControllerStick(Vec2 value);
    static bool ControllerConnected() { return static_cast<bool>(_rumble); }
    // Installed while a controller is connected; returns whether it rumbled.
    using RumbleFn = std::function<bool(float strength, uint32_t milliseconds)>;
    static void SetRumble(RumbleFn fn) { _rumble = std::move(fn); }
    // Clears the per-tick edges; call after every tick.
    static void EndTick();
    // Forgets everything (new run, new test).
    static void Reset();

    static Vec2 KeyboardDirection();

    // Everything the game reads, as it stands between two ticks: recordings
    // keep it per tick and replays put it back before each tick. One bit a key.
    struct State {
        uint32_t Held = 0, Down = 0, Up = 0;
        InputDevice Active = InputDevice::Keyboard;
        Vec2 Virtual{0.0f};
        Vec2 Controller{0.0f};
        bool operator==(const State&) const = default;
    };
    static State Capture();
    static void Restore(const State& state);

private:
    static constexpr int KeyCount = static_cast<int>(Key::Count);
    static int Index(Key k) { return static_cast<int>(k) < KeyCount ? static_cast<int>(k) : 0; }
    static void Touch(InputDevice d, Vec2 value);

    static inline bool _held[KeyCount] = {};
    static inline bool _down[KeyCount] = {};
    static inline bool _up[KeyCount] = {};
    static inline Vec2 _virtual{0.0f};
    static inline Vec2 _controller{0.0f};
    static inline InputDevice _active = InputDevice::Keyboard;
    static inline RumbleFn _rumble;
    static inline bool _blocked = false;
};

} // namespace zk
