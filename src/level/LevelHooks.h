#pragma once
// Where the level reaches the arena, which sits above it: the arena's roster,
// its rank list and its result screens. A hook exists only where a direct
// call would run upward; calls to the level's own screens and to the services
// below are direct. Each hook does nothing until the code that provides it
// sets it (tests set their own), so a level runs to its end without them.

#include "vocab/GameEnum.h"
#include "vocab/UserInfo.h"

#include <functional>
#include <vector>

namespace zarvok {

// The arena's participants and tuning, kept for the whole run by the
// arena roster.
class IArenaRoster {
public:
    virtual ~IArenaRoster() = default;
    // The player first, then the rivals, in roster order.
    virtual const std::vector<UserInfo>& Users() const = 0;
    virtual int MapId() const = 0;
    // A growth threshold for one arena rival.
    virtual int GetEnemyToNextLevel() = 0;
};

struct LevelHooks {
    LevelHooks() = delete;

    // The arena's result screens and its rank list, shown when a match ends or
    // starts. Set by the arena's screens when they are built.
    static inline std::function<void()> ShowWinIO;
    static inline std::function<void()> ShowLoseIO;
    static inline std::function<void()> ShowRankList;

    // Set by the arena roster while it exists; the arena cannot be set up
    // without it.
    static inline IArenaRoster* ArenaRoster = nullptr;

    // Back to no hooks (tests).
    static void Clear();
};

} // namespace zarvok
