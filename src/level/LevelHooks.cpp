/*
 * Empties all four static hooks, so none outlives its test.
 */
#include "level/LevelHooks.h"

namespace zarvok {

void LevelHooks::Clear()
{
    ShowWinIO = nullptr;
    ShowLoseIO = nullptr;
    ShowRankList = nullptr;
    ArenaRoster = nullptr;
}

} // namespace zarvok
