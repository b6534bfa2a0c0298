/*
 * Keeps the held keys, one-tick press and release edges and two stick vectors in static state that
 * the whole game shares. The feeding calls write it and note which device moved last; Direction
 * reads it and may itself switch the active device. EndTick drops the edges, and Capture and
 * Restore copy the state to and from a compact form.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace zk {
namespace {

Vec2 ClampLength(Vec2 v)
{
    float len = glm::length(v);
    if (!(len == len)) // NaN from a broken source counts as rest
        return Vec2(0.0f);
    // (3, 4) has length 5 and becomes (0.6, 0.8); shorter vectors are kept, so a half-tilted stick
    // stays half.
    return len > 1.0f ? v / len : v;
}

bool Moving(Vec2 v) { return v.x != 0.0f || v.y != 0.0f; }

// Relies on the movement keys coming first in Key, up to and including Right.
bool IsMoveKey(Key k) { return static_cast<int>(k) <= static_cast<int>(Key::Right); }

} // namespace

Vec2 Input::KeyboardDirection()
{
    auto held = [](Key a, Key b) { return GetKey(a) || GetKey(b); };
    // Opposite keys cancel out; D with W gives (1, 1), cut to about (0.71, 0.71).
    Vec2 v(float(held(Key::D, Key::Right)) - float(held(Key::A, Key::Left)),
           float(held(Key::W, Key::Up)) - float(held(Key::S, Key::Down)));
    return ClampLength(v);
}

Vec2 Input::Direction()
{
    if (_blocked)
        return Vec2(0.0f);
    Vec2 values[3] = {KeyboardDirection(), _controller, _virtual};
    Vec2 v = values[static_cast<int>(_active)];
    if (Moving(v))
        return v;
    // The active device rests: a device still held takes over, the touch stick first.
    for (InputDevice d : {InputDevice::VirtualStick, InputDevice::Controller, InputDevice::Keyboard})
        if (Moving(values[static_cast<int>(d)])) {
            _active = d;
            return values[static_cast<int>(d)];
        }
    return v;
}

void Input::Touch(InputDevice d, Vec2 value)
{
    if (Moving(value))
        _active = d;
}

void Input::SetVirtualStick(Vec2 value)
{
    _virtual = ClampLength(value);
    Touch(InputDevice::VirtualStick, _virtual);
}

void Input::SetControllerStick(Vec2 value)
{
    Vec2 v = ClampLength(value);
    // A stick held still and fed every tick must not take over again from a device that moved
    // later, so just a changed value counts as movement.
    if (v != _controller)
        Touch(InputDevice::Controller, v);
    _controller = v;
}

void Input::PressKey(Key k)
{
    int i = Index(k);
    if (_held[i])
        return; // key repeat
    _held[i] = true;
    _down[i] = true;
    if (IsMoveKey(k))
        _active = InputDevice::Keyboard;
}

void Input::ReleaseKey(Key k)
{
    int i = Index(k);
    if (!_held[i])
        return;
    _held[i] = false;
    _up[i] = true;
}

void Input::EndTick()
{
    std::fill(std::begin(_down), std::end(_down), false);
    std::fill(std::begin(_up), std::end(_up), false);
}

bool Input::Vibrate(float seconds, float strength)
{
    if (!_rumble || seconds <= 0.0f)
        return false;
    // Long requests are cut to 10 seconds, which gives 10000 ms.
    auto ms = static_cast<uint32_t>(std::min(seconds, 10.0f) * 1000.0f);
    return _rumble(Clamp01(strength), ms);
}

static_assert(static_cast<int>(Key::Count) <= 32, "Input::State keeps one bit a key");

Input::State Input::Capture()
{
    State s;
    for (int i = 0; i < KeyCount; ++i) {
        s.Held |= uint32_t(_held[i]) << i;
        s.Down |= uint32_t(_down[i]) << i;
        s.Up |= uint32_t(_up[i]) << i;
    }
    s.Active = _active;
    s.Virtual = _virtual;
    s.Controller = _controller;
    return s;
}

void Input::Restore(const State& s)
{
    // _blocked and _rumble stay as they are, since State does not hold them.
    for (int i = 0; i < KeyCount; ++i) {
        _held[i] = (s.Held >> i) & 1u;
        _down[i] = (s.Down >> i) & 1u;
        _up[i] = (s.Up >> i) & 1u;
    }
    _active = s.Active;
    _virtual = s.Virtual;
    _controller = s.Controller;
}

void Input::Reset()
{
    std::fill(std::begin(_held), std::end(_held), false);
    EndTick();
    _virtual = _controller = Vec2(0.0f);
    _active = InputDevice::Keyboard;
    _rumble = nullptr;
    _blocked = false;
}

} // namespace zk
