/*
 * Passes the bottom bar's presses on to their screens, and on Start acts once on the request that
 * GameSave::BackType carries over from the previous scene.
 */
#include "menu/MenuScene.h"

#include "common/sound/SoundUtils.h"
#include "data/DinoModels.h"
#include "menu/PanelUpgradeUI.h"
#include "menu/PopupLoginReward.h"
#include "menu/PopupQuest.h"
#include "menu/PopupSettings.h"
#include "menu/ZarvokUI.h"
#include "vocab/GameSave.h"

namespace zarvok {

void MenuScene::Awake()
{
    MonoBase::Awake();
    SoundUtils::Menu();
}

void MenuScene::Start()
{
    if (GameSave::BackType != GameEnum::BackMenuType::Upgrade)
        return;
    // Cleared at once, so the next visit to the menu does not open the lab again.
    GameSave::BackType = GameEnum::BackMenuType::None;
    // Set before Show, which reads IndexId to pick the zarvok it lays out.
    ZarvokUI::Instance().IndexId = DinoModels::GetData().DinoEquipId;
    PanelUpgradeUI::Instance().Show();
}

void MenuScene::OnClickSetting() { PopupSettings::Instance().Show(); }
void MenuScene::OnClickZarvok() { PanelUpgradeUI::Instance().Show(); }
void MenuScene::OnClickLoginReward() { PopupLoginReward::Instance().Show(); }
void MenuScene::OnClickQuest() { PopupQuest::Instance().Show(); }

} // namespace zarvok
