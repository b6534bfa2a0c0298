#pragma once
// Wires the arena into the screens below it: the level's roster, rank-list
// and result hooks, and the mode choice's arena button. Done at start-up;
// tests that clear the hooks call Install again.

namespace zarvok {

struct ArenaHooks {
    ArenaHooks() = delete;
    static void Install();
};

} // namespace zarvok
