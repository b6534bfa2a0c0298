#include "level/LevelHooks.h"

namespace zarvok {

void LevelHooks::Clear()
{
    ShowMission = nullptr;
    ShowWin = nullptr;
    ShowPause = nullptr;
    ShowWinIO = nullptr;
    ShowLoseIO = nullptr;
    ShowRankList = nullptr;
    PauseBombs = nullptr;
    PlayLevelFunnel = nullptr;
    PlayLevel = nullptr;
    ArenaRoster = nullptr;
}

} // namespace zarvok
