#pragma once
// An append-only log of outside-service events, one JSON object a line:
// {"event": name, "params": {name: text...}, "time": seconds since the run began}.
// Used by the local analytics and attribution services. Without a file (no
// data directory for this run) events are dropped: nothing is written to a
// shared place instead.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zk {

using EventParams = std::map<std::string, std::string>;

class EventLog {
public:
    explicit EventLog(std::filesystem::path file) : _file(std::move(file)) {}

    // False when the line could not be written; `error` then says why.
    bool Append(std::string_view name, const EventParams& params, double time, std::string* error = nullptr) const;

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};

} // namespace zk
