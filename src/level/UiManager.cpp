#include "level/UiManager.h"

#include "level/GameSave.h"
#include "level/LevelHooks.h"

namespace zarvok {

void UiManager::Start()
{
    if (zk::GameObject* button = ButtonPause.Get())
        button->SetActive(GameSave::GameMode == GameEnum::GameMode::Campaign);
}

void UiManager::Visible(bool status)
{
    for (const auto& o : HideList)
        if (zk::GameObject* go = o.Get())
            go->SetActive(status);
}

void UiManager::OnClickPause()
{
    if (LevelHooks::ShowPause)
        LevelHooks::ShowPause();
}

} // namespace zarvok
