/*
 * Picks the long or the short view by comparing the equipped zarvok with the one last deployed,
 * then loads the game scene after that view's time. Start fixes the choice and the wait; the
 * routine and the loading bar both use that same wait.
 */
#include "app/LoadingScene.h"

#include <algorithm>

#include "common/sound/SoundUtils.h"
#include "data/DinoModels.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"

namespace zarvok {

void LoadingScene::Start()
{
    const int equipped = DinoModels::GetData().DinoEquipId;
    // Compared before the new id is saved below; saving first would make the two equal and the
    // long view would never play.
    _newDeploy = equipped != GameSave::GetCurrentZarvok();
    if (zk::GameObject* view = (_newDeploy ? NewDeploy : OldDeploy).Get())
        view->SetActive(true);
    if (zk::Label* title = TxtTitle.Get())
        title->SetTextKey(_newDeploy ? "loading.new_deploy" : "loading.old_deploy");
    if (_newDeploy)
        GameSave::SetCurrentZarvokId(equipped);
    _wait = _newDeploy ? NewDeploySeconds : OldDeploySeconds;
    StartRoutine(LoadGame(_wait));
}

void LoadingScene::Update()
{
    _waited += zk::Time::DeltaTime();
    // After 1 s of the 2 s wait the bar is half full; the clamp keeps it at 1 if the scene stays
    // longer.
    if (zk::Image* bar = LoadingBar.Get(); bar && _wait > 0.0f)
        bar->SetFillAmount(std::min(_waited / _wait, 1.0f));
}

void LoadingScene::OnSpaceShipFly() { SoundUtils::SpaceShipFly(); }

zk::Routine LoadingScene::LoadGame(float seconds)
{
    co_await zk::Wait(seconds);
    zk::SceneManager::LoadScene(Constants::GameScene);
}

} // namespace zarvok
