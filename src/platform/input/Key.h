#pragma once
// The keyboard keys the game reads.

#include <cstdint>

namespace zk {

enum class Key : uint8_t {
    W, A, S, D,
    Up, Down, Left, Right,
    E, Q, H, M,
    Escape,
    F3, F11, F12,
    Backspace, Return, Space,
    Count
};

} // namespace zk
