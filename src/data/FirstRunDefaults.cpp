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
    // Loading marks a record that holds progress as set up (RecordRepair), so
    // a lost flag never resets a player's name, level or sound settings.
    TavSave::LoadTavConfig();
    const bool applied = !TavSave::TavConfig.IsFirst;
    if (applied)
        Apply();
    // The record read (or was mended) and is saved: this is the copy a
    // damaged store is restored from next time.
    zk::Settings::Backup();
    return applied;
}

void FirstRunDefaults::Apply()
{
    zk::Settings::SetInt(SettingKeys::Sound, 1);
    zk::Settings::SetInt(SettingKeys::Music, 1);
    zk::Settings::SetInt(SettingKeys::Vibration, 1);
    GameSave::SetCurrentZarvokId(-1);
    SettingSave::BloodOff();
    // Each step leaves what an interrupted earlier start already did: the
    // level is raised only from 0, a name already given is kept.
    if (GameModels::GetGameData().MaxLevel < 1)
        GameModels::SetMaxLevel();
    if (!GameModels::GetGameData().UserName)
        GameModels::SetUserName("  ");
    DinoModels::Buy(0);
    TavSave::SetFirst();
}

} // namespace zarvok
