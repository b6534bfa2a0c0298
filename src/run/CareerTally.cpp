#include "run/CareerTally.h"

#include "data/DinoModels.h"
#include "data/LoginRewardModels.h"
#include "data/QuestModels.h"
#include "menu/PanelUpgradeUI.h"
#include "platform/core/SceneManager.h"
#include "vocab/Constants.h"

namespace zarvok {
namespace {

template <class T>
int Rise(T before, T now)
{
    return now > before ? static_cast<int>(now - before) : 0;
}

} // namespace

CareerTally::Sample CareerTally::Take()
{
    Sample s;
    s.LoginDays = LoginRewardModels::GetData().DayOwners.size();
    for (const QuestOwner& q : QuestModels::GetData().Owners)
        s.Quests += q.Index;
    const DinoData& dinos = DinoModels::GetData();
    for (const DinoOwner& d : dinos.Owners)
        s.Steps += d.UpgradePowerIndex + d.UpgradeSpeedIndex;
    s.Owned = dinos.Owners.size();
    return s;
}

// Only rises count: a new round of the login reward starts its claimed days
// again, and what a level's result screens give (a zarvok claimed on the win
// screen) is not the menu's doing.
void CareerTally::Update()
{
    if (zk::SceneManager::ActiveName() != Constants::MenuScene) {
        _inMenu = false;
        return;
    }
    const Sample now = Take();
    if (_inMenu) {
        _totals.LoginClaims += Rise(_last.LoginDays, now.LoginDays);
        _totals.QuestClaims += Rise(_last.Quests, now.Quests);
        _totals.UpgradeSteps += Rise(_last.Steps, now.Steps);
        // A login reward can be a zarvok too; only the lab's count as unlocks.
        if (PanelUpgradeUI::Exists() && PanelUpgradeUI::Instance().IsPopupShow())
            _totals.Unlocks += Rise(_last.Owned, now.Owned);
    }
    _last = now;
    _inMenu = true;
}

} // namespace zarvok
