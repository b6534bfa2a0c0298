/*
 * Decides at start whether the first-visit hand is shown and handles the press that ends it. The
 * hand object's active flag is the state that IsShowing reports, and the menu's deploy button asks
 * for it to choose between OnClickPlay and its usual action.
 */
#include "menu/TutorialMenuUI.h"

#include "app/DeployCircleUI.h"
#include "data/GameModels.h"
#include "framework/UiRefs.h"
#include "platform/store/Settings.h"
#include "platform/ui/Canvas.h"
#include "vocab/GameSave.h"
#include "vocab/SettingKeys.h"

namespace zarvok {

void TutorialMenuUI::Start()
{
    ui_refs::SetShown(HandTutorialPlay, false);
    // Progress counts too: a player with MaxLevel 2 never sees the hand, even if the tutorial was
    // not marked as passed.
    if (IsTutorialHandPlay() || GameModels::GetGameData().MaxLevel != 1)
        return;
    ui_refs::SetShown(HandTutorialPlay, true);
    if (zk::GameObject* deploy = ButtonDeploy.Get()) {
        zk::Canvas* layer = deploy->GetComponent<zk::Canvas>();
        // A canvas already on the button is reused; it is needed to give the button a sort order
        // of its own.
        if (!layer)
            layer = &deploy->AddComponent<zk::Canvas>();
        layer->OverrideSorting = true;
        layer->SortOrder = LiftedSortOrder;
    }
}

void TutorialMenuUI::PassTutorialHandPlay() { zk::Settings::SetInt(SettingKeys::HandTutorialPlay, 1); }

bool TutorialMenuUI::IsTutorialHandPlay() { return zk::Settings::GetInt(SettingKeys::HandTutorialPlay) == 1; }

bool TutorialMenuUI::IsShowing() const
{
    const zk::GameObject* hand = HandTutorialPlay.Get();
    return hand && hand->ActiveSelf();
}

void TutorialMenuUI::OnClickPlay()
{
    PassTutorialHandPlay();
    ui_refs::SetShown(HandTutorialPlay, false);
    // Mode and level are fixed here because this path goes straight to the deploy circle, without
    // the mode popup.
    GameSave::GameMode = GameEnum::GameMode::Campaign;
    GameSave::SetCurrentLevel(1);
    DeployCircleUI::Instance().Show();
}

} // namespace zarvok
