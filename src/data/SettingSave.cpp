/*
 * Stores the switch as 1 or 0 and reads a missing key as 0; any other stored number makes both
 * queries return false.
 */
#include "data/SettingSave.h"

#include "platform/store/Settings.h"
#include "vocab/SettingKeys.h"

namespace zarvok {

void SettingSave::BloodOn()
{
    zk::Settings::SetInt(SettingKeys::SettingBlood, 1);
}

void SettingSave::BloodOff()
{
    zk::Settings::SetInt(SettingKeys::SettingBlood, 0);
}

bool SettingSave::IsBloodOn()
{
    return zk::Settings::GetInt(SettingKeys::SettingBlood, 0) == 1;
}

bool SettingSave::IsBloodOff()
{
    return zk::Settings::GetInt(SettingKeys::SettingBlood, 0) == 0;
}

} // namespace zarvok
