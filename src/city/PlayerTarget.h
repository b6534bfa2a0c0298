#pragma once
// Where the player's zarvok stands, as the citizens see it: only the game
// manager's own zarvok scares people and draws them near; rivals do not.

#include "platform/core/Math.h"

namespace zarvok {

struct PlayerTarget {
    PlayerTarget() = delete;

    // Set by the level's game manager (level/GameManager.cpp) at start-up: the
    // city sits below the level and cannot ask it directly. The finder returns false when the
    // scene has no game manager or it has no zarvok yet.
    static inline bool (*Find)(zk::Vec3& out) = nullptr;

    // False when nothing has set the finder or it finds no player.
    static bool Position(zk::Vec3& out) { return Find && Find(out); }
};

} // namespace zarvok
