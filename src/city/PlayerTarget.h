#pragma once
// Where the player's zarvok stands, as the citizens see it: only the game
// manager's own zarvok scares people and draws them near; rivals do not.

#include "platform/core/Math.h"

namespace zarvok {

struct PlayerTarget {
    PlayerTarget() = delete;
    // False when the scene has no game manager or it has no zarvok yet.
    static bool Position(zk::Vec3& out);
};

} // namespace zarvok
