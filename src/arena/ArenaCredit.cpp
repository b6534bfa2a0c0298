/*
 * Pays the result of an arena match into the player's record and remembers the match by its game
 * manager, so that a second result screen pays nothing. The return value tells the caller whether
 * this call did the paying.
 */
#include "arena/ArenaCredit.h"

#include "data/GameModels.h"
#include "data/QuestManager.h"
#include "level/GameManager.h"
#include "level/PopupHelpers.h"
#include "level/UiManager.h"
#include "platform/core/Log.h"

#include <string>

namespace zarvok {
namespace {
// The game manager of the match last credited: a new match is a new scene.
zk::Ref<GameManager> g_credited;
} // namespace

bool ArenaCredit::IsCredited() { return GameManager::Exists() && g_credited.Get() == &GameManager::Instance(); }

bool ArenaCredit::Credit(bool firstPlace)
{
    if (IsCredited())
        return false;
    // Marked before anything is paid, so a call made during the payments below already finds the
    // match credited.
    if (GameManager::Exists())
        g_credited = &GameManager::Instance();
    // Read once, so the meat and the kills are given the same number.
    const int32_t eaten = popup::PlayerTotalEnemy();
    GameModels::SetMeat(eaten);
    UiManager::Instance().Visible(false);
    QuestManager::Instance().UpdateTotalQuest();
    GameModels::SetTotalPlay();
    GameModels::SetTotalKills(eaten);
    if (firstPlace)
        GameModels::SetTotalWin();
    zk::Log::Info("Arena match credited: " + std::to_string(eaten) + " meat" + (firstPlace ? ", a win" : ""));
    return true;
}

} // namespace zarvok
