#pragma once
// One participant's settings in a campaign level.

#include <cstdint>
#include <vector>

namespace zarvok {

struct LevelDinoConfig {
    // 0 is the player, 1 and up the rivals (UserInfo::UserId).
    int32_t UserId = 0;
    // Index into the game manager's rival templates; -1 picks one at random at every load.
    int32_t DinoSkinId = -1;
    // Prey units eaten since the last growth that make this zarvok grow one level.
    int32_t EnemyToNextLevel = 0;
};

// The entry of participant `userId`, or nullptr.
const LevelDinoConfig* FindDinoConfig(const std::vector<LevelDinoConfig>& list, int32_t userId);

} // namespace zarvok
