#pragma once
// SDL keys to the game's keys, by position on the keyboard (scancode), so
// that WASD is under the same fingers on every layout.

#include "platform/input/Key.h"

#include <SDL2/SDL_scancode.h>

#include <optional>

namespace zk {

std::optional<Key> KeyFromScancode(SDL_Scancode code);

} // namespace zk
