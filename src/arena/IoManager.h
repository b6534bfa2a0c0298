#pragma once
// The arena's state that must outlive the change from the menu to the game
// scene: the next match's participants (the player and the rivals, each with
// a name and a country), the flags drawn for the rivals, the map picked, and
// the growth thresholds arena rivals draw from. A static holder for the whole
// run; it owns no scene object. The level reaches it through its arena-roster
// hook, set here at start-up.

#include "arena/ArenaSources.h"
#include "arena/IoUser.h"
#include "level/LevelHooks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvok {

class IoManager {
public:
    IoManager() = delete;

    // The arena map picked in the menu (1 or 2); 0 before the first pick.
    static inline int32_t MapId = 0;
    static inline std::vector<ArenaFlag> FlagRivalList;
    static inline std::vector<std::string> NameRivalList;
    // The current roster, player first.
    static inline std::vector<IoUser> IoUserList;
    static constexpr int32_t IoUserEnemyNextLevels[] = {20, 25, 30, 35, 40, 45, 50, 55, 60};

    // Rebuilds the roster with the player and `numberUser` rivals. With fewer
    // names or flags than asked for, only as many rivals as both lists allow
    // join (logged).
    static void Join(int numberUser);
    // One of IoUserEnemyNextLevels, uniformly at random.
    static int32_t GetEnemyToNextLevel();
    // The flag drawn for a rival whose flag is named `countryCode` (any
    // case); empty when no rival drew it.
    static std::shared_ptr<zk::Sprite> GetFlagSprite(std::string_view countryCode);

    // The roster as the level reads it (the level's arena-roster hook).
    static IArenaRoster& Roster();

    // Back to the state before any pick (tests).
    static void Reset();
};

} // namespace zarvok
