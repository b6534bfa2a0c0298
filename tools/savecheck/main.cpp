// savecheck: reads the player's store in a data directory without changing
// it, as the kill test needs: is the file whole, does the record read in
// full, and what progress does it hold.
//   savecheck DIR    prints "ok MEAT MAXLEVEL OWNED" and exits 0, or
//                    "bad REASON" and exits 1; "none" (exit 0) with no record

#include "data/JsonUtils.h"
#include "data/TavConfigJson.h"
#include "platform/store/Settings.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

int Bad(const std::string& why)
{
    std::printf("bad %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: savecheck DATA_DIR\n");
        return 2;
    }
    const std::filesystem::path file = std::filesystem::path(argv[1]) / zk::Settings::FileName;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
            return Bad("a damaged store was moved aside: " + entry.path().string());
    if (!std::filesystem::exists(file)) {
        std::printf("none\n");
        return 0;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return Bad(std::string("cannot open: ") + sqlite3_errmsg(db));
    std::string verdict, text;
    bool found = false;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    if (verdict != "ok") {
        sqlite3_close(db);
        return Bad("integrity check: " + verdict);
    }
    if (sqlite3_prepare_v2(db, "SELECT tval FROM kv WHERE key = 'tavConfig'", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) == SQLITE_TEXT) {
        found = true;
        text.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    if (!found) {
        std::printf("none\n");
        return 0;
    }
    zk::json::ReadReport report;
    const zarvok::TavConfig record = zarvok::JsonUtils::ParserDataFromJsonString<zarvok::TavConfig>(text, report);
    if (!report.Clean())
        return Bad("the record does not read in full: " + report.Problems.front());
    if (!record.GameData || !record.DinoData)
        return Bad("the record lacks its profile");
    std::printf("ok %d %d %zu\n", record.GameData->Meat, record.GameData->MaxLevel, record.DinoData->Owners.size());
    return 0;
}
