/*
 * Loads the record in stages: read the stored text, fall back to the store's backup if reading
 * reports a problem, create missing sub-records, then repair. The other operations work on the one
 * static record in memory, and SaveTavConfig writes it out whole. Changes made through Live stay
 * in memory until a save follows.
 */
#include "data/TavSave.h"

#include "data/JsonUtils.h"
#include "data/RecordRepair.h"
#include "data/TavConfigJson.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "vocab/SettingKeys.h"

#include <optional>
#include <string>
#include <variant>

namespace zarvok {

static_assert(TavSave::MaxRecordBytes == zk::json::Limits{}.MaxBytes, "the reader's cap is the record's cap");

namespace {

// Number 1 is the plain key and later ones get a suffix, such as "_2" for the second.
std::string BackupKey(int n)
{
    std::string key = SettingKeys::TavConfigUnreadable;
    return n == 1 ? key : key + "_" + std::to_string(n);
}

std::string Summary(const zk::json::ReadReport& report)
{
    std::string text;
    // The log line stays short: of five problems the first three are quoted, followed by "and 2
    // more".
    const size_t shown = report.Problems.size() < 3 ? report.Problems.size() : 3;
    for (size_t i = 0; i < shown; ++i)
        text += (i ? "; " : "") + report.Problems[i];
    if (report.Problems.size() > shown)
        text += "; and " + std::to_string(report.Problems.size() - shown) + " more";
    return text;
}

// Keeps the text beside the record, unless an earlier start already did.
// `fallback` says what stands in for it.
void KeepUnreadable(const std::string& text, const zk::json::ReadReport& report, const std::string& fallback)
{
    // Walks the numbered keys to the first free one, or stops at one that already holds this very
    // text. If the first two hold other texts, n ends at 3; the same damaged text found on every
    // start is stored just once.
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
                   " and " + fallback);
}

// The record of the backup made at the last good start, if it reads in full.
std::optional<TavConfig> BackupRecord()
{
    const std::optional<std::string> text = zk::Settings::BackupString(SettingKeys::TavConfig);
    if (!text || text->empty())
        return std::nullopt;
    zk::json::ReadReport report;
    TavConfig record = JsonUtils::ParserDataFromJsonString<TavConfig>(*text, report);
    // A partly readable backup is refused, so it never replaces what could be read of the main
    // record.
    if (!report.Clean())
        return std::nullopt;
    return record;
}

} // namespace

void TavSave::LoadTavConfig()
{
    // Starting from an empty record keeps values of an earlier load out of this one.
    TavConfig = {};
    const std::optional<zk::SettingValue> stored = zk::Settings::GetValue(SettingKeys::TavConfig);
    std::string text;
    zk::json::ReadReport report;
    if (stored) {
        if (const std::string* t = std::get_if<std::string>(&*stored)) {
            text = *t;
            if (!text.empty())
                TavConfig = JsonUtils::ParserDataFromJsonString<zarvok::TavConfig>(text, report);
        } else {
            // Not a text at all: kept as its number, never simply overwritten.
            text = std::to_string(std::get<int64_t>(*stored));
            // The added problem makes the report unclean, so a number takes the same path as
            // damaged text. A missing key or an empty text adds none and simply leads to a fresh
            // record.
            report.Add("stored as the number " + text + ", not as a text");
        }
    }
    if (!report.Clean()) {
        if (std::optional<zarvok::TavConfig> backup = BackupRecord()) {
            // The backup replaces the whole record; parts read from the damaged text are not
            // merged in.
            TavConfig = std::move(*backup);
            KeepUnreadable(text, report, "the record of the backup made at the last good start is used instead");
        } else {
            KeepUnreadable(text, report, "defaults stand in for what could not be read");
        }
    }
    // Repair dereferences the sub-records, so they have to exist first.
    InitData();
    // Repair stands on the left of || because it must run even when the report is unclean. The
    // save overwrites the main key, which is why KeepUnreadable comes earlier.
    if (RecordRepair::Repair(TavConfig) || !report.Clean())
        SaveTavConfig();
}

void TavSave::InitData()
{
    // Only empty sub-records are created, so repeated calls leave loaded values alone.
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
    // Despite its name, a true IsFirst marks a record that has been set up; RecordRepair depends
    // on this meaning.
    TavConfig.IsFirst = true;
    SaveTavConfig();
}

TavConfig& TavSave::Live()
{
    // Callers dereference the sub-records without checking, so any that were cleared are created
    // again here.
    if (!TavConfig.GameData || !TavConfig.DinoData || !TavConfig.LoginRewardData || !TavConfig.QuestData)
        InitData();
    return TavConfig;
}

} // namespace zarvok
