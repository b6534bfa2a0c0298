/*
 * Sorts SDL events to their receivers: keys to Input, text and pointers to UiBridge, and
 * window-level wishes into the FrontEndRequests the caller passes. Those requests are only ever
 * set here, so several events can add to one object and the caller must start from a cleared one.
 * Mouse and touch share one pointer numbering, with the mouse as 0 and fingers from 1, and both
 * are scaled to a common coordinate space before they are passed on.
 */
#include "platform/app/EventRouter.h"

#include "platform/app/KeyMap.h"
#include "platform/app/UiBridge.h"
#include "platform/input/Input.h"

namespace zk {

// Gives a finger a small number that stays the same until it lifts. With two fingers down as 1 and
// 2, lifting the first frees 1 for the next touch while the other remains 2. Returns -1 when every
// slot is taken by other fingers.
int EventRouter::PointerForFinger(int64_t finger, bool release)
{
    int freeSlot = -1;
    for (int i = 0; i < MaxFingers; ++i) {
        if (_used[i] && _fingers[i] == finger) {
            // The slot is freed but its number is still returned, because the caller needs it to
            // report the pointer going up.
            if (release)
                _used[i] = false;
            return i + 1;
        }
        if (!_used[i] && freeSlot < 0)
            freeSlot = i;
    }
    if (freeSlot < 0)
        return -1; // more fingers than anyone has
    // A release from a finger not on record must not claim a slot, since no later event would free
    // it.
    if (!release) {
        _used[freeSlot] = true;
        _fingers[freeSlot] = finger;
    }
    return freeSlot + 1;
}

void EventRouter::Handle(const SDL_Event& e, float pointScale, Vec2 drawable, FrontEndRequests& out)
{
    switch (e.type) {
    case SDL_QUIT:
        out.Quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
            out.FocusLost = true;
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
            out.FocusGained = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        std::optional<Key> k = KeyFromScancode(e.key.keysym.scancode);
        if (!k)
            break;
        if (down) {
            Input::PressKey(*k);
            // Return, Space, Escape and the arrows work the screens from the
            // input state in the next tick (UiFocus), so recordings replay them.
            if (*k == Key::Backspace)
                UiBridge::KeyBackspace(); // repeats are wanted here
            // A held key sends repeated key-down events; without this test, holding F11 would keep
            // switching fullscreen.
            if (!e.key.repeat) {
                out.ToggleFullscreen |= *k == Key::F11;
                out.Screenshot |= *k == Key::F12;
                out.ToggleStats |= *k == Key::F3;
            }
        } else {
            Input::ReleaseKey(*k);
        }
        break;
    }
    case SDL_TEXTINPUT:
        UiBridge::TextInput(e.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as synthetic mouse events; the finger events carry them.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            break;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            UiBridge::PointerDown(0, Vec2(float(e.button.x), float(e.button.y)) * pointScale);
        else
            UiBridge::PointerUp(0, Vec2(float(e.button.x), float(e.button.y)) * pointScale);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            UiBridge::PointerMove(0, Vec2(float(e.motion.x), float(e.motion.y)) * pointScale);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        bool up = e.type == SDL_FINGERUP;
        int id = PointerForFinger(e.tfinger.fingerId, up);
        if (id < 0)
            break;
        // SDL gives finger positions as fractions of the window, so (0.5, 0.5) on a 1280 x 720
        // drawable is (640, 360).
        Vec2 p(e.tfinger.x * drawable.x, e.tfinger.y * drawable.y);
        if (e.type == SDL_FINGERDOWN)
            UiBridge::PointerDown(id, p);
        else if (e.type == SDL_FINGERMOTION)
            UiBridge::PointerMove(id, p);
        else
            UiBridge::PointerUp(id, p);
        break;
    }
    default:
        break;
    }
}

} // namespace zk
