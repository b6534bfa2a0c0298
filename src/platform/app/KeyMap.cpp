/*
 * Translates SDL scancodes through one switch, which keeps no state.
 */
#include "platform/app/KeyMap.h"

namespace zk {

std::optional<Key> KeyFromScancode(SDL_Scancode code)
{
    switch (code) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_E: return Key::E;
    case SDL_SCANCODE_Q: return Key::Q;
    case SDL_SCANCODE_H: return Key::H;
    case SDL_SCANCODE_M: return Key::M;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_F3: return Key::F3;
    case SDL_SCANCODE_F11: return Key::F11;
    case SDL_SCANCODE_F12: return Key::F12;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_SPACE: return Key::Space;
    // Both Enter keys give the same Key, so the rest of the program cannot tell the main one from
    // the keypad's.
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    // A key without an entry gives an empty optional, so callers must check before using the
    // result.
    default: return std::nullopt;
    }
}

} // namespace zk
