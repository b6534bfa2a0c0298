/*
 * Show starts the slide, hides the menu objects and leaves the scene change to a routine. The
 * slide takes 1.5 seconds and the load comes at 2.5, so the panel rests in place for one second.
 */
#include "app/DeployCircleUI.h"

#include "common/sound/SoundUtils.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "vocab/Constants.h"

namespace zarvok {

void DeployCircleUI::Show()
{
    if (zk::GameObject* panel = Panel.Get()) {
        panel->SetActive(true);
        zk::Tweens::LocalMoveY(panel->transform(), PanelY, SlideSeconds);
    }
    for (const auto& o : HideList)
        if (zk::GameObject* go = o.Get())
            go->SetActive(false);
    SoundUtils::DeployZarvok();
    StartRoutine("Deploy", Deploy());
}

zk::Routine DeployCircleUI::Deploy()
{
    co_await zk::Wait(LoadAfterSeconds);
    zk::SceneManager::LoadScene(Constants::LoadingScene);
}

} // namespace zarvok
