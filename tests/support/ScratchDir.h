#pragma once
// A fresh directory under the system temp folder, removed with its contents
// when the test ends.

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace zktest {

class ScratchDir {
public:
    ScratchDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarvok-test-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data()))
            _path = made;
    }
    ~ScratchDir()
    {
        std::error_code ec;
        if (!_path.empty())
            std::filesystem::remove_all(_path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace zktest
