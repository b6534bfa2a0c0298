#include "level/UiManager.h"

#include "level/PopupMission.h"
#include "level/PopupPause.h"
#include "platform/input/Input.h"
#include "vocab/GameSave.h"

namespace zarvok {

void UiManager::Start()
{
    if (zk::GameObject* button = ButtonPause.Get())
        button->SetActive(GameSave::GameMode == GameEnum::GameMode::Campaign);
}

// Escape pauses and resumes, as the pause button and the resume button do.
void UiManager::Update()
{
    if (!zk::Input::GetKeyDown(zk::Key::Escape))
        return;
    // Escape on the mission screen closes it (the screen sees to that).
    if (PopupMission::Exists() && PopupMission::Instance().IsShown())
        return;
    if (PopupPause::Exists() && PopupPause::Instance().IsShown()) {
        PopupPause::Instance().OnClickResume();
        return;
    }
    if (zk::GameObject* button = ButtonPause.Get(); button && button->ActiveInHierarchy())
        OnClickPause();
}

void UiManager::PauseForBackground()
{
    if (PopupPause::Exists() && PopupPause::Instance().IsShown())
        return;
    if (zk::GameObject* button = ButtonPause.Get(); button && button->ActiveInHierarchy())
        OnClickPause();
}

void UiManager::Visible(bool status)
{
    for (const auto& o : HideList)
        if (zk::GameObject* go = o.Get())
            go->SetActive(status);
}

void UiManager::OnClickPause()
{
    if (PopupPause::Exists())
        PopupPause::Instance().Show();
}

} // namespace zarvok
