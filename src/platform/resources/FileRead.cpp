#include "platform/resources/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zk {
namespace {

// One open, one size query and (for a file whose size holds still) one read:
// sound clips and navmeshes are megabytes, and a byte-by-byte stream copy of
// them was the bulk of the game's start-up.
template <class Container>
FileReadStatus ReadInto(const std::filesystem::path& path, Container& out)
{
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileReadStatus::CannotOpen;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return FileReadStatus::ReadFailed;
    }
    // The size is a hint only: a file that grows or shrinks while it is read
    // (or reports no size, as /proc does) is read to its real end.
    size_t size = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
    out.resize(size + 1);
    size_t have = 0;
    for (;;) {
        if (have == out.size())
            out.resize(out.size() * 2 + 4096);
        const ssize_t got = ::read(fd, out.data() + have, out.size() - have);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            out.clear();
            return FileReadStatus::ReadFailed;
        }
        if (got == 0)
            break;
        have += static_cast<size_t>(got);
    }
    ::close(fd);
    out.resize(have);
    return FileReadStatus::Ok;
}

} // namespace

FileReadStatus ReadWholeFile(const std::filesystem::path& path, std::string& out)
{
    return ReadInto(path, out);
}

FileReadStatus ReadWholeFile(const std::filesystem::path& path, std::vector<unsigned char>& out)
{
    return ReadInto(path, out);
}

} // namespace zk
