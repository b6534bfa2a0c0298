#pragma once
// The settings file: SQLite, one table kv(key, ival, tval), WAL journal, each
// write its own committed transaction. A file that is not a readable store is
// moved aside (never overwritten) and the entries that could still be read
// are carried over into a fresh file.

#include "platform/store/SettingValue.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace zk {

class SettingsDatabase {
public:
    // Opens or creates the file and reads every entry into `entries`.
    // nullptr (with a logged reason) when the file cannot be used at all.
    static std::unique_ptr<SettingsDatabase> Open(const std::filesystem::path& file,
                                                  std::map<std::string, SettingValue, std::less<>>& entries);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // False (and logged) when the write did not commit.
    bool Write(const std::string& key, const SettingValue& value);
    bool Erase(const std::string& key);
    bool EraseAll();

    const std::filesystem::path& File() const { return _file; }

private:
    SettingsDatabase(sqlite3* db, std::filesystem::path file);
    bool Prepare();
    bool Step(sqlite3_stmt* statement, const char* what, const std::string& key);

    sqlite3* _db;
    std::filesystem::path _file;
    sqlite3_stmt* _putInt = nullptr;
    sqlite3_stmt* _putText = nullptr;
    sqlite3_stmt* _erase = nullptr;
    sqlite3_stmt* _eraseAll = nullptr;
};

} // namespace zk
