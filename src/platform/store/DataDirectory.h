#pragma once
// Where the player's data lives: SDL's preference path (under the XDG data
// home on Linux) unless the runner was given --data-dir DIR.

#include <filesystem>
#include <optional>
#include <string>

namespace zk {

struct DataDirectoryResult {
    std::filesystem::path Path;
    std::string Error; // names the directory that could not be made
    bool Ok() const { return Error.empty(); }
};

class DataDirectory {
public:
    static constexpr const char* Organisation = "Zarvok";
    static constexpr const char* Application = "zarvok";

    // Creates the directory if it does not exist yet.
    static DataDirectoryResult Resolve(const std::optional<std::filesystem::path>& overrideDir = std::nullopt);
};

} // namespace zk
