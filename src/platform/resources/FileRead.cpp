#include "platform/resources/FileRead.h"

#include <fstream>
#include <ios>
#include <iterator>

namespace zk {
namespace {

template <class Container>
FileReadStatus ReadInto(const std::filesystem::path& path, Container& out)
{
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileReadStatus::CannotOpen;
    // The file buffer throws when the system read fails (a directory, an I/O error).
    bool failed = false;
    try {
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        failed = true;
    }
    if (failed || in.bad()) {
        out.clear();
        return FileReadStatus::ReadFailed;
    }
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
