/*
 * Builds a UTF-8 locale with localedef when the test directory lacks it, taking the presence of
 * LC_TIME as proof of a finished build, and then sets LOCPATH so that a later setlocale or
 * std::locale in this process can find it.
 */
#include "TestLocales.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

extern char** environ;

namespace zktest {

namespace fs = std::filesystem;

std::string EnsureTestLocale(const std::string& base)
{
    const fs::path root = ZARVOK_TEST_LOCALE_DIR;
    const std::string name = base + ".UTF-8";
    const fs::path target = root / name;
    std::error_code ec;
    if (!fs::exists(target / "LC_TIME", ec)) {
        fs::create_directories(root, ec);
        // Build beside the target and rename, so parallel test processes
        // never see a half-written locale.
        const fs::path work = root / (name + ".tmp" + std::to_string(getpid()));
        std::vector<std::string> args{"localedef", "-i", base, "-f", "UTF-8", work.string()};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawnp(&pid, "localedef", nullptr, nullptr, argv.data(), environ) != 0)
            return {};
        int status = 0;
        waitpid(pid, &status, 0);
        // If another process has already filled the target, this rename onto a non-empty directory
        // fails; the leftover is then removed and the check below accepts the other copy.
        if (fs::exists(work / "LC_TIME", ec))
            fs::rename(work, target, ec);
        fs::remove_all(work, ec);
        if (!fs::exists(target / "LC_TIME", ec))
            return {};
    }
    setenv("LOCPATH", root.c_str(), 1);
    return name;
}

} // namespace zktest
