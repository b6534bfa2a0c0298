#pragma once
// Where the level meets screens and services that are built separately: the
// mission, pause and arena result screens, the arena rank list and roster,
// the atom bombs and analytics. Each hook does nothing until the code that
// provides it sets it (tests set their own), so a level runs to its end
// without them.

#include "level/GameEnum.h"
#include "level/UserInfo.h"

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

    // The mission screen introducing a campaign objective (type, target).
    static inline std::function<void(GameEnum::GameType, int)> ShowMission;
    // The win screen, opened when the mission-completed banner ends.
    static inline std::function<void()> ShowWin;
    static inline std::function<void()> ShowPause;
    static inline std::function<void()> ShowWinIO;
    static inline std::function<void()> ShowLoseIO;
    // The arena rank list, shown when an arena match starts.
    static inline std::function<void()> ShowRankList;

    // Pauses (true) or resumes (false) the atom bombs. Set by the bomb
    // spawner while it exists; the revive offer holds the bombs back with it.
    static inline std::function<void(bool)> PauseBombs;

    // Level-start analytics, funnel first.
    static inline std::function<void()> PlayLevelFunnel;
    static inline std::function<void()> PlayLevel;

    // Set while the arena roster exists; the arena cannot be set up without it.
    static inline IArenaRoster* ArenaRoster = nullptr;

    // Back to no hooks (tests).
    static void Clear();
};

} // namespace zarvok
