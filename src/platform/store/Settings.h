#pragma once
// The game's preferences: integers and strings by key, kept in settings.db in
// the data directory. Every write is committed at once. Until Open succeeds
// (and after Close) the store lives in memory only, which is what tests use.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zk {

class Settings {
public:
    static constexpr const char* FileName = "settings.db";

    // Opens `dataDir`/settings.db, creating it if needed; entries written
    // in memory before are replaced by the file's. False (logged) when the
    // file cannot be used: the store then keeps working in memory.
    static bool Open(const std::filesystem::path& dataDir);
    static void Close();
    static bool IsOpen();
    // The file in use; empty in memory.
    static std::filesystem::path File();

    // A key holding the other kind reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);

    // The value is kept for this run either way; false when it could not be
    // written to the file (the reason is logged).
    static bool SetInt(std::string_view key, int value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
};

} // namespace zk
