/*
 * Turns an event into one JSON object and adds it as a line at the end of the log, opening the
 * file afresh on each call.
 */
#include "platform/services/EventLog.h"

#include "platform/json/Json.h"

#include <fstream>

namespace zk {

bool EventLog::Append(std::string_view name, const EventParams& params, double time, std::string* error) const
{
    json::Value line = json::Value::object();
    line["event"] = std::string(name);
    json::Value p = json::Value::object();
    for (const auto& [key, value] : params)
        p[key] = value;
    line["params"] = std::move(p);
    line["time"] = time;

    // Having no file counts as success, so callers that throw on a failed append still run without
    // a data directory.
    if (_file.empty())
        return true;
    std::ofstream out(_file, std::ios::binary | std::ios::app);
    if (out)
        out << json::Write(line) << '\n';
    if (!out) {
        if (error)
            *error = "cannot append to " + _file.string();
        return false;
    }
    return true;
}

} // namespace zk
