#include "menu/MenuScene.h"

#include "app/PopupDeployMode.h"
#include "common/sound/SoundUtils.h"
#include "data/DinoModels.h"
#include "platform/core/Log.h"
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
    GameSave::BackType = GameEnum::BackMenuType::None;
    const int equipped = DinoModels::GetData().DinoEquipId;
    if (ShowUpgradePanel)
        ShowUpgradePanel(equipped);
    else
        zk::Log::Warning("menu: no upgrade panel to open for zarvok " + std::to_string(equipped));
}

void MenuScene::OnClickDeploy() { PopupDeployMode::Instance().Show(); }

} // namespace zarvok
