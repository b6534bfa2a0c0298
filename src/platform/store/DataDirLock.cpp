#include "platform/store/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zk {

DataDirLock::~DataDirLock()
{
    Release();
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _heldElsewhere(other._heldElsewhere), _error(std::move(other._error))
{
}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept
{
    if (this != &other) {
        Release();
        _fd = std::exchange(other._fd, -1);
        _heldElsewhere = other._heldElsewhere;
        _error = std::move(other._error);
    }
    return *this;
}

bool DataDirLock::Acquire(const std::filesystem::path& dir)
{
    Release();
    _heldElsewhere = false;
    _error.clear();
    const std::filesystem::path file = dir / FileName;
    // Close-on-exec: a program the game starts (the link opener) must not
    // keep the directory locked after the game has gone.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); // a read-only folder still takes a lock
    if (fd < 0 && (errno == ENOENT || errno == EACCES || errno == EROFS)) {
        // No lock file and no way to make one: nothing can be saved here
        // either, so a second copy can do no harm; the directory itself is
        // locked instead.
        fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) {
        _error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            _heldElsewhere = true;
            _error = "another copy of the game is using the data directory " + dir.string();
        } else {
            _error = "cannot lock " + file.string() + ": " + std::strerror(err);
        }
        return false;
    }
    _fd = fd;
    return true;
}

void DataDirLock::Release()
{
    if (_fd >= 0) {
        ::flock(_fd, LOCK_UN);
        ::close(_fd);
        _fd = -1;
    }
}

} // namespace zk
