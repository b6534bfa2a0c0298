#pragma once
// The settings file: SQLite, one table kv(key, ival, tval), WAL journal, each
// write its own committed transaction, the journal emptied after each. A file
// that is not a readable store is moved aside under a name of its own (never
// overwritten) and the backup made at the last good start takes its place;
// without a backup, the entries that could still be read are carried over
// into a fresh file. A file that cannot be written is still read.

#include "platform/store/SettingValue.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace zk {

class SettingsDatabase {
public:
    using Entries = std::map<std::string, SettingValue, std::less<>>;

    // Opens or creates the file and reads every entry into `entries`.
    // nullptr (with a logged reason) when the file cannot be used at all.
    static std::unique_ptr<SettingsDatabase> Open(const std::filesystem::path& file, Entries& entries);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // False (and logged) when the write did not commit; the file then still
    // holds what it held before.
    bool Write(const std::string& key, const SettingValue& value);
    bool Erase(const std::string& key);
    bool EraseAll();
    // What the file holds under `key` now, read from the file itself.
    std::optional<SettingValue> ReadStored(const std::string& key);

    // Copies the whole store to BackupFile (the old backup is replaced only
    // by a complete copy). False (logged) when it could not be made.
    bool Backup();
    static std::filesystem::path BackupFile(const std::filesystem::path& file);
    // One entry of the backup beside `file`, if there is a readable one.
    static std::optional<SettingValue> ReadBackup(const std::filesystem::path& file, const std::string& key);

    // False when the file could only be opened for reading.
    bool Writable() const { return _writable; }
    const std::filesystem::path& File() const { return _file; }

private:
    SettingsDatabase(sqlite3* db, std::filesystem::path file, bool writable);
    static std::unique_ptr<SettingsDatabase> Make(sqlite3* db, const std::filesystem::path& file, bool writable);
    static std::unique_ptr<SettingsDatabase> OpenForReading(const std::filesystem::path& file, Entries& entries,
                                                            const std::string& why);
    bool Prepare();
    bool Step(sqlite3_stmt* statement, const char* what, const std::string& key);
    bool Refused(const char* what, const std::string& key) const;
    bool Put(const std::string& key, const SettingValue& value);
    void Checkpoint();

    sqlite3* _db;
    std::filesystem::path _file;
    bool _writable;
    sqlite3_stmt* _putInt = nullptr;
    sqlite3_stmt* _putText = nullptr;
    sqlite3_stmt* _erase = nullptr;
    sqlite3_stmt* _eraseAll = nullptr;
    sqlite3_stmt* _select = nullptr;
};

} // namespace zk
