/*
 * Runs the start-up steps in order, loading the record before anything else, and leaves the change
 * to the menu to a routine that waits while the splash stays up.
 */
#include "app/SplashScene.h"

#include "app/LocalNotification.h"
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
    LocalNotification::Instance().Init();
}

zk::Routine SplashScene::OpenMenu()
{
    co_await zk::Wait(MenuAfterSeconds);
    zk::SceneManager::LoadScene(Constants::MenuScene);
}

} // namespace zarvok
