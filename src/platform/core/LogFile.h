#pragma once
// The run's full log in a file: every line at every level, tagged with its
// level, flushed line by line so that a crash keeps what came before it.
// The file is started afresh each run; the previous run's log is kept
// beside it with ".1" appended, so a player can still send it after a
// restart.

#include <cstdio>
#include <filesystem>
#include <string>

namespace zk {

class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // False (with the reason) when the file cannot be written; nothing is logged to it then.
    bool Open(const std::filesystem::path& path, std::string& error);
    void Close();
    bool IsOpen() const { return _file != nullptr; }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::FILE* _file = nullptr;
    std::filesystem::path _path;
    int _sink = 0;
};

} // namespace zk
