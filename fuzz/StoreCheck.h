#pragma once
// Arbitrary bytes as the settings file: opening never fails badly, a damaged
// file is moved aside byte for byte, and a store that opens for writing
// takes a write, backs up and reads it back after a reopen.

#include "FuzzScratch.h"
#include "platform/store/Settings.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace zkfuzz {

inline std::string CheckStore(std::string_view bytes)
{
    namespace fs = std::filesystem;
    const fs::path& dir = FuzzScratch::Fresh();
    {
        std::ofstream out(dir / zk::Settings::FileName, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    zk::Settings::Close();
    const bool open = zk::Settings::Open(dir);
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("settings.db.unreadable-") || name.ends_with("-wal") || name.ends_with("-shm"))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(in), {}) != bytes)
            return "a damaged file was not kept as it was";
    }
    if (!open) {
        zk::Settings::Close();
        return {};
    }
    // Whatever was read answers without harm.
    (void)zk::Settings::GetString("tavConfig");
    (void)zk::Settings::GetInt("music");
    if (!zk::Settings::IsWritable()) {
        zk::Settings::Close();
        return {};
    }
    if (!zk::Settings::SetString("tavConfig", "{\"IsFirst\":true}"))
        return "a writable store refused a write";
    if (zk::Settings::StoredString("tavConfig") != "{\"IsFirst\":true}")
        return "a write does not read back from the file";
    if (!zk::Settings::Backup())
        return "a writable store could not be backed up";
    zk::Settings::Close();
    if (!zk::Settings::Open(dir) || zk::Settings::GetString("tavConfig") != "{\"IsFirst\":true}")
        return "a saved value is gone after reopening";
    if (zk::Settings::BackupString("tavConfig") != "{\"IsFirst\":true}")
        return "the backup does not hold the saved value";
    zk::Settings::Close();
    return {};
}

} // namespace zkfuzz
