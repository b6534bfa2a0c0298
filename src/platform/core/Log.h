#pragma once
// Debug log. Lines go to every registered sink and to the console (stderr).
// The console shows the lines at or above its level: Info by default, so
// tools and tests see everything; the game raises it to Warning unless run
// with --verbose and keeps the full log in a file (LogFile.h).
// Notice is what a run did, for whoever started it ("level 1 ended: win").
// Tests attach a LogCapture to read what was logged.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

enum class LogLevel { Info, Notice, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Notice(std::string_view line) { Write(LogLevel::Notice, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // The stderr sink can be muted (benchmarks, noisy tests).
    static void SetStderrEnabled(bool enabled);
    // Lines below `minimum` stay off the console (sinks still get them).
    static void SetConsoleLevel(LogLevel minimum);
    static LogLevel ConsoleLevel();
    // "info", "notice", "warn", "error": the level's tag in files.
    static const char* LevelName(LogLevel level);
};

// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    int _id;
    std::vector<std::string> _lines;
};

} // namespace zk
