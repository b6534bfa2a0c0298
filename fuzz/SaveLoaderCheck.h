#pragma once
// One stored text through the loader the splash scene runs, and the promises
// a player relies on afterwards. Shared by the libFuzzer harness and the test
// that replays its corpus. Returns what went wrong, or an empty string.

#include "data/DinoModels.h"
#include "data/FirstRunDefaults.h"
#include "data/JsonUtils.h"
#include "data/LoginRewardModels.h"
#include "data/QuestModels.h"
#include "data/TavConfigJson.h"
#include "data/TavSave.h"
#include "platform/store/Settings.h"
#include "vocab/SettingKeys.h"

#include <string>
#include <string_view>

namespace zkfuzz {

inline std::string CheckSaveLoader(std::string_view text)
{
    using namespace zarvok;
    zk::Settings::Close();
    TavSave::TavConfig = {};
    zk::Settings::SetString(SettingKeys::TavConfig, text);

    zk::json::ReadReport report;
    (void)JsonUtils::ParserDataFromJsonString<TavConfig>(text, report);
    FirstRunDefaults::LoadAndApply();

    const TavConfig& live = TavSave::TavConfig;
    if (!live.GameData || !live.DinoData || !live.LoginRewardData || !live.QuestData)
        return "a sub-record is missing after loading";
    if (!text.empty() && !report.Clean() && zk::Settings::GetString(SettingKeys::TavConfigUnreadable) != text)
        return "an unreadable text was not kept";
    if (!live.IsFirst)
        return "the first-run defaults did not mark the record";

    // The models must answer for whatever was loaded.
    (void)DinoModels::IsUnlockAll();
    (void)DinoModels::GetDinoNextLevel();
    for (const DinoOwner& o : live.DinoData->Owners)
        if (const DinoConfig* c = DinoModels::GetDinoConfig(o.Id))
            (void)(c->PowerAt(o.UpgradePowerIndex).Value + c->SpeedAt(o.UpgradeSpeedIndex).Value);
    (void)QuestModels::IsNotify();
    (void)LoginRewardModels::IsNotify();
    (void)LoginRewardModels::IsMaxDay();

    // What is saved reads back whole and the same.
    if (!TavSave::SaveTavConfig())
        return "saving failed";
    const std::string saved = zk::Settings::GetString(SettingKeys::TavConfig);
    const TavConfig before = live;
    TavSave::TavConfig = {};
    zk::json::ReadReport again;
    TavSave::TavConfig = JsonUtils::ParserDataFromJsonString<TavConfig>(saved, again);
    if (saved.size() <= TavSave::MaxRecordBytes) {
        if (!again.Clean())
            return "a saved record does not read back: " + again.Problems.front();
        if (!(TavSave::TavConfig == before))
            return "a saved record reads back different";
        if (JsonUtils::ExportDataString(TavSave::TavConfig) != saved)
            return "a saved record writes differently the second time";
    }
    return {};
}

} // namespace zkfuzz
