/*
 * Keeps the campaign level and the zarvok id in the settings store, reading 0 for either when its
 * key is absent.
 */
#include "vocab/GameSave.h"

#include "platform/store/Settings.h"
#include "vocab/SettingKeys.h"

namespace zarvok {

void GameSave::SetCurrentLevel(int level)
{
    zk::Settings::SetInt(SettingKeys::CurrentLevel, level);
}

int GameSave::GetCurrentLevel()
{
    return zk::Settings::GetInt(SettingKeys::CurrentLevel, 0);
}

void GameSave::SetCurrentZarvokId(int id)
{
    zk::Settings::SetInt(SettingKeys::CurrentZarvok, id);
}

int GameSave::GetCurrentZarvok()
{
    return zk::Settings::GetInt(SettingKeys::CurrentZarvok, 0);
}

// Resets only the two in-memory fields; the stored level and zarvok id stay as they are.
void GameSave::ResetRunState()
{
    GameMode = GameEnum::GameMode::Campaign;
    BackType = GameEnum::BackMenuType::None;
}

} // namespace zarvok
