#include "app/SplashScene.h"

#include "data/FirstRunDefaults.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "vocab/Constants.h"

namespace zarvok {

void SplashScene::Start()
{
    FirstRunDefaults::LoadAndApply();
    zk::Time::SetTargetFrameRate(FrameRate);
    StartRoutine(OpenMenu());
    if (InitNotifications)
        InitNotifications();
}

zk::Routine SplashScene::OpenMenu()
{
    co_await zk::Wait(MenuAfterSeconds);
    zk::SceneManager::LoadScene(Constants::MenuScene);
}

} // namespace zarvok
