#pragma once
// The game's preferences: integers and strings by key, kept in settings.db in
// the data directory. Every write is committed at once. Until Open succeeds
// (and after Close) the store lives in memory only, which is what tests use.
// Main thread only.

#include <cstdint>
#include "platform/store/SettingValue.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

class Settings {
public:
    static constexpr const char* FileName = "settings.db";

    // Opens `dataDir`/settings.db, creating it if needed; entries written
    // in memory before are replaced by the file's. A damaged file is moved
    // aside and its backup restored. False (logged) when the file cannot be
    // used: the store then keeps working in memory. A file that can only be
    // read is open (its entries are loaded) but every write fails.
    static bool Open(const std::filesystem::path& dataDir);
    static void Close();
    static bool IsOpen();
    // False only for a file open for reading only; memory counts as writable.
    static bool IsWritable();
    // Writes since Open that did not reach the file.
    static int WriteFailures();
    // Called on every write that did not reach the file. Set by the game's
    // scene flow (app/SaveFailureNotice), which tells the player once.
    static inline std::function<void()> OnWriteFailed;

    // Copies the open file to settings.db.backup, the copy a damaged store is
    // restored from. Made after each start that read the player's record.
    static bool Backup();
    // The text under `key` in that backup, when there is a readable one.
    static std::optional<std::string> BackupString(std::string_view key);
    // The text under `key` as the file holds it now (what the next start
    // loads), which differs from GetString after a failed write.
    static std::string StoredString(std::string_view key);
    // The file in use; empty in memory.
    static std::filesystem::path File();

    // A key holding the other kind reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    // The entry as it is, whatever its kind.
    static std::optional<SettingValue> GetValue(std::string_view key);

    // The value is kept for this run either way; false when it could not be
    // written to the file (the reason is logged).
    static bool SetInt(std::string_view key, int value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
};

} // namespace zk
