/*
 * Shows the choice between campaign and arena, with the arena's lock taken from the highest
 * campaign level. The campaign choice stores the mode and level before opening the deploy circle.
 * The arena choice goes through a hook, so this code does not depend on the arena's screens.
 */
#include "app/PopupDeployMode.h"

#include "platform/text/Strings.h"

#include "app/DeployCircleUI.h"
#include "common/sound/SoundUtils.h"
#include "data/GameModels.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"

#include <string>

namespace zarvok {

void PopupDeployMode::Show()
{
    // The leading :: is needed because the member PopupBase hides the type of the same name.
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Show();
    SoundUtils::PopupShow();
    const int maxLevel = GameModels::GetGameData().MaxLevel;
    if (zk::Label* level = TxtCampaignLevel.Get())
        level->SetTextKey("deploy.campaign_level", zk::TextArgs(maxLevel));
    // Reaching the required level is not enough: with a requirement of 5, level 5 is still locked
    // and level 6 opens the arena.
    const bool locked = maxLevel <= Constants::MultiPlayerRequire;
    if (zk::Label* lock = TxtMultiPlayerLock.Get()) {
        lock->gameObject().SetActive(locked);
        if (locked)
            lock->SetTextKey("deploy.require_level", zk::TextArgs(Constants::MultiPlayerRequire));
    }
    if (zk::GameObject* mask = MultiPlayerMask.Get())
        mask->SetActive(locked);
}

void PopupDeployMode::Hide()
{
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Hide();
}

void PopupDeployMode::OnClickCampaign()
{
    Hide();
    GameSave::GameMode = GameEnum::GameMode::Campaign;
    GameSave::SetCurrentLevel(GameModels::ReachedCampaignLevel());
    DeployCircleUI::Instance().Show();
}

void PopupDeployMode::OnClickMultiPlayer()
{
    // The same test as in Show, so a click that gets past the mask still does nothing.
    if (GameModels::GetGameData().MaxLevel <= Constants::MultiPlayerRequire)
        return;
    if (ShowArenaSetup)
        ShowArenaSetup();
    else
        zk::Log::Warning("menu: the arena cannot be set up in this build");
}

} // namespace zarvok
