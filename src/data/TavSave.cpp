#include "data/TavSave.h"

#include "data/JsonUtils.h"
#include "data/TavConfigJson.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "vocab/SettingKeys.h"

#include <string>

namespace zarvok {

static_assert(TavSave::MaxRecordBytes == zk::json::Limits{}.MaxBytes, "the reader's cap is the record's cap");

namespace {

std::string BackupKey(int n)
{
    std::string key = SettingKeys::TavConfigUnreadable;
    return n == 1 ? key : key + "_" + std::to_string(n);
}

std::string Summary(const zk::json::ReadReport& report)
{
    std::string text;
    const size_t shown = report.Problems.size() < 3 ? report.Problems.size() : 3;
    for (size_t i = 0; i < shown; ++i)
        text += (i ? "; " : "") + report.Problems[i];
    if (report.Problems.size() > shown)
        text += "; and " + std::to_string(report.Problems.size() - shown) + " more";
    return text;
}

// Keeps the text beside the record, unless an earlier start already did.
void KeepUnreadable(const std::string& text, const zk::json::ReadReport& report)
{
    int n = 1;
    bool already = false;
    for (; zk::Settings::HasKey(BackupKey(n)); ++n) {
        if (zk::Settings::GetString(BackupKey(n)) == text) {
            already = true;
            break;
        }
    }
    const std::string key = BackupKey(n);
    std::string where;
    if (already)
        where = "its text was kept under \"" + key + "\" before";
    else if (zk::Settings::SetString(key, text))
        where = "its text is kept under \"" + key + "\"";
    else
        where = "its text could not be copied to \"" + key + "\"";
    zk::Log::Error("TavSave: the saved record could not be read in full (" + Summary(report) + "); " + where +
                   " and defaults stand in for what could not be read");
}

} // namespace

void TavSave::LoadTavConfig()
{
    const std::string text = zk::Settings::GetString(SettingKeys::TavConfig);
    TavConfig = {};
    if (!text.empty()) {
        zk::json::ReadReport report;
        TavConfig = JsonUtils::ParserDataFromJsonString<zarvok::TavConfig>(text, report);
        if (!report.Clean())
            KeepUnreadable(text, report);
    }
    InitData();
}

void TavSave::InitData()
{
    if (!TavConfig.GameData)
        TavConfig.GameData.emplace();
    if (!TavConfig.DinoData)
        TavConfig.DinoData.emplace();
    if (!TavConfig.LoginRewardData)
        TavConfig.LoginRewardData.emplace();
    if (!TavConfig.QuestData)
        TavConfig.QuestData.emplace();
}

bool TavSave::SaveTavConfig()
{
    return zk::Settings::SetString(SettingKeys::TavConfig, JsonUtils::ExportDataString(TavConfig));
}

void TavSave::SetFirst()
{
    TavConfig.IsFirst = true;
    SaveTavConfig();
}

TavConfig& TavSave::Live()
{
    if (!TavConfig.GameData || !TavConfig.DinoData || !TavConfig.LoginRewardData || !TavConfig.QuestData)
        InitData();
    return TavConfig;
}

} // namespace zarvok
