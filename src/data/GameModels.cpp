/*
 * Edits the player profile inside the live save record. Each setter bounds its value before
 * saving: text by length, meat at 0, levels at the campaign's last, and counters at the int32
 * limits.
 */
#include "data/GameModels.h"

#include "data/Counters.h"
#include "data/TavSave.h"
#include "platform/core/Log.h"
#include "vocab/Constants.h"

#include <algorithm>
#include <string>

namespace zarvok {

namespace {

std::string Capped(std::string_view text, const char* what)
{
    if (text.size() <= GameModels::MaxTextBytes)
        return std::string(text);
    // This indexes the first byte to be dropped, which exists because the text is longer than the
    // limit. If a two-byte character fills bytes 255 and 256, end moves from 256 to 255 and the
    // whole character goes.
    size_t end = GameModels::MaxTextBytes;
    // Step back over UTF-8 continuation bytes so no character is split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    zk::Log::Warning(std::string("GameModels: ") + what + " of " + std::to_string(text.size()) + " bytes cut to " +
                     std::to_string(end));
    return std::string(text.substr(0, end));
}

} // namespace

GameData& GameModels::GetGameData()
{
    return *TavSave::Live().GameData;
}

void GameModels::SetUserName(std::string_view name)
{
    GetGameData().UserName = Capped(name, "name");
    TavSave::SaveTavConfig();
}

void GameModels::SetCountryCode(std::string_view code)
{
    GetGameData().CountryCode = Capped(code, "country code");
    TavSave::SaveTavConfig();
}

void GameModels::SetMeat(int32_t meat)
{
    GameData& data = GetGameData();
    // Spending more than the balance is not refused: 300 with -500 gives -200, which is then
    // stored as 0.
    data.Meat = SaturatingAdd(data.Meat, meat);
    if (data.Meat < 0)
        data.Meat = 0;
    TavSave::SaveTavConfig();
}

void GameModels::SetMaxLevel()
{
    GameData& data = GetGameData();
    if (data.MaxLevel >= Constants::MaxLevel)
        return;
    data.MaxLevel += 1;
    TavSave::SaveTavConfig();
}

void GameModels::RaiseMaxLevelAfterWin(int32_t wonLevel)
{
    GameData& data = GetGameData();
    // With level 7 reached, winning 7 gives a cap of 8 and raises to 8, while winning 3 gives a
    // cap of 4 and changes nothing.
    const int32_t cap = std::min<int32_t>(Constants::MaxLevel, SaturatingAdd(wonLevel, 1));
    if (data.MaxLevel >= cap)
        return;
    data.MaxLevel += 1;
    TavSave::SaveTavConfig();
}

int32_t GameModels::ReachedCampaignLevel()
{
    // A record whose level is still 0 yields 1 here; the stored value is not changed.
    return std::clamp<int32_t>(GetGameData().MaxLevel, 1, Constants::MaxLevel);
}

void GameModels::SetTotalPlay()
{
    GameData& data = GetGameData();
    data.IoTotalPlay = SaturatingAdd(data.IoTotalPlay, 1);
    TavSave::SaveTavConfig();
}

void GameModels::SetTotalWin()
{
    GameData& data = GetGameData();
    data.IoTotalWin = SaturatingAdd(data.IoTotalWin, 1);
    TavSave::SaveTavConfig();
}

void GameModels::SetTotalKills(int32_t val)
{
    GameData& data = GetGameData();
    data.IoTotalKill = SaturatingAdd(data.IoTotalKill, val);
    TavSave::SaveTavConfig();
}

} // namespace zarvok
