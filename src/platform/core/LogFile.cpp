/*
 * Copies every line the log receives into a file by registering a sink while the file is open.
 * Open and Close act as a pair around that sink and the file pointer it writes through.
 */
#include "platform/core/LogFile.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace zk {

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::filesystem::path& path, std::string& error)
{
    Close();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::path previous = path;
        previous += ".1";
        std::filesystem::rename(path, previous, ec); // losing the old log is no reason to stop
    }
    _file = std::fopen(path.c_str(), "w");
    if (!_file) {
        error = "cannot write the log file " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    _path = path;
    _sink = Log::AddSink([this](LogLevel level, std::string_view line) {
        std::fprintf(_file, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(line.size()), line.data());
        std::fflush(_file);
    });
    return true;
}

void LogFile::Close()
{
    // The sink goes first because it writes through _file; a line logged after fclose would
    // otherwise reach a closed stream.
    if (_sink)
        Log::RemoveSink(_sink);
    _sink = 0;
    if (_file)
        std::fclose(_file);
    _file = nullptr;
}

} // namespace zk
