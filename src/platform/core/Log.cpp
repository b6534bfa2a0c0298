/*
 * Sends each line to stderr if its level is high enough, and to every registered sink whatever its
 * level. Sinks live in one shared list and are removed by the id they got when added. LogCapture
 * is such a sink, collecting lines for as long as it exists.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace zk {
namespace {
struct SinkEntry {
    int id;
    Log::Sink sink;
};
// Built on first use, so a sink added during another file's static initialisation finds a
// constructed list.
std::vector<SinkEntry>& Sinks()
{
    static std::vector<SinkEntry> sinks;
    return sinks;
}
int g_nextId = 1;
bool g_stderr = true;
LogLevel g_consoleLevel = LogLevel::Info;
} // namespace

void Log::Write(LogLevel level, std::string_view line)
{
    if (g_stderr && level >= g_consoleLevel) {
        const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
        // A string_view need not end in a null byte, so its length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
    // Copy the list size: a sink may remove itself while we walk.
    auto& sinks = Sinks();
    for (size_t i = 0; i < sinks.size(); ++i)
        sinks[i].sink(level, line);
}

int Log::AddSink(Sink sink)
{
    int id = g_nextId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id)
{
    auto& sinks = Sinks();
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->id == id) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetStderrEnabled(bool enabled) { g_stderr = enabled; }

void Log::SetConsoleLevel(LogLevel minimum) { g_consoleLevel = minimum; }

LogLevel Log::ConsoleLevel() { return g_consoleLevel; }

const char* Log::LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Notice:
        return "notice";
    case LogLevel::Warning:
        return "warn";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

LogCapture::LogCapture()
{
    // The sink keeps a pointer to this object, which must stay in place until its destructor
    // removes the sink.
    _id = Log::AddSink([this](LogLevel, std::string_view line) { _lines.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(_id); }

bool LogCapture::Contains(std::string_view fragment) const
{
    for (const auto& l : _lines)
        if (l.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace zk
