#pragma once
// A private scratch folder for harnesses that need files: made once per
// process with mkdtemp (never a fixed, shared path), emptied before each
// input and removed at exit. In memory (/dev/shm) when there is one, since
// the store syncs every write.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace zkfuzz {

class FuzzScratch {
public:
    static const std::filesystem::path& Fresh()
    {
        static FuzzScratch scratch;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(scratch._path, ec))
            std::filesystem::remove_all(entry.path(), ec);
        return scratch._path;
    }

private:
    FuzzScratch()
    {
        const char* base = std::getenv("TMPDIR");
        std::string root = base && *base ? base : (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        std::string pattern = root + "/zarvok-fuzz-XXXXXX";
        if (char* made = mkdtemp(pattern.data()))
            _path = made;
        else
            std::abort();
    }
    ~FuzzScratch()
    {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    std::filesystem::path _path;
};

} // namespace zkfuzz
