#pragma once
// One game per data directory. Two copies writing the same store would each
// save their own record over the other's, and whichever wrote last would win.
// The lock is an flock on a file in the directory, held for the whole run;
// the system releases it when the process ends, however it ends.

#include <filesystem>
#include <string>

namespace zk {

class DataDirLock {
public:
    static constexpr const char* FileName = "zarvok.lock";

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;

    // Takes the lock of `dir` without waiting. On failure, Error says why:
    // another copy holds it (HeldElsewhere) or the lock file cannot be made.
    bool Acquire(const std::filesystem::path& dir);
    void Release();

    bool Held() const { return _fd >= 0; }
    bool HeldElsewhere() const { return _heldElsewhere; }
    const std::string& Error() const { return _error; }

private:
    int _fd = -1;
    bool _heldElsewhere = false;
    std::string _error;
};

} // namespace zk
