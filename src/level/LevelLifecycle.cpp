#include "level/LevelLifecycle.h"

#include "data/TavSave.h"
#include "level/UiManager.h"
#include "platform/app/AppLifecycle.h"
#include "platform/core/Log.h"

namespace zarvok {

void InstallLevelLifecycle()
{
    zk::AppLifecycle::OnBackground = [] {
        if (UiManager::Exists())
            UiManager::Instance().PauseForBackground();
    };
    // The pause screen stays open on return: the player resumes when ready.
    zk::AppLifecycle::OnForeground = nullptr;
    zk::AppLifecycle::OnQuit = [] {
        if (!TavSave::SaveTavConfig())
            zk::Log::Error("zarvok: progress could not be saved on quitting");
    };
}

} // namespace zarvok
