/*
 * Connects the arena's screens to the hooks that the level and the menu call. Install must run
 * before those hooks are used.
 */
#include "arena/ArenaHooks.h"

#include "app/PopupDeployMode.h"
#include "arena/IoManager.h"
#include "arena/PopupLoseIO.h"
#include "arena/PopupMultiPlayerConfig.h"
#include "arena/PopupWinIO.h"
#include "arena/RankUI.h"
#include "arena/WayPointUI.h"
#include "level/LevelHooks.h"

namespace zarvok {

void ArenaHooks::Install()
{
    LevelHooks::ArenaRoster = &IoManager::Roster();
    // The screens are looked up when the hook is called, so they need not exist at installation.
    // The way points are optional; the rank list is not.
    LevelHooks::ShowRankList = [] {
        RankUI::Instance().Show();
        if (WayPointUI::Exists())
            WayPointUI::Instance().Show();
    };
    LevelHooks::ShowWinIO = [] { PopupWinIO::Instance().Show(); };
    LevelHooks::ShowLoseIO = [] { PopupLoseIO::Instance().Show(); };
    PopupDeployMode::ShowArenaSetup = [] {
        PopupDeployMode::Instance().Hide();
        PopupMultiPlayerConfig::Instance().Show();
    };
}

} // namespace zarvok
