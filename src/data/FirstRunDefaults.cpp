#include "data/FirstRunDefaults.h"

#include "data/DinoModels.h"
#include "data/GameModels.h"
#include "data/SettingSave.h"
#include "data/TavSave.h"
#include "platform/store/Settings.h"
#include "vocab/GameSave.h"
#include "vocab/SettingKeys.h"

namespace zarvok {

bool FirstRunDefaults::LoadAndApply()
{
    TavSave::LoadTavConfig();
    if (TavSave::TavConfig.IsFirst)
        return false;
    Apply();
    return true;
}

void FirstRunDefaults::Apply()
{
    zk::Settings::SetInt(SettingKeys::Sound, 1);
    zk::Settings::SetInt(SettingKeys::Music, 1);
    zk::Settings::SetInt(SettingKeys::Vibration, 1);
    GameSave::SetCurrentZarvokId(-1);
    SettingSave::BloodOff();
    GameModels::SetMaxLevel();
    GameModels::SetUserName("  ");
    DinoModels::Buy(0);
    TavSave::SetFirst();
}

} // namespace zarvok
