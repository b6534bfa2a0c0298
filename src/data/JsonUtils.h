#pragma once
// JSON entry points of the game for plain records (the save record, web
// replies). A record type lists its keys in a zk::json::RecordFields
// specialisation; see platform/json/JsonRecord.h.

#include "platform/json/JsonRecord.h"

#include <string>
#include <string_view>

namespace zarvok {

class JsonUtils {
public:
    JsonUtils() = delete;

    // Compact text with keys in declaration order and null for empty references.
    template <class T>
    static std::string ExportDataString(const T& inputDataObj)
    {
        return zk::json::Write(zk::json::ToJson(inputDataObj));
    }

    // A new record filled from `json`; what cannot be read keeps its default.
    template <class T>
    static T ParserDataFromJsonString(std::string_view json)
    {
        zk::json::ReadReport ignored;
        return ParserDataFromJsonString<T>(json, ignored);
    }

    // As above, listing in `report` what could not be read. Text over 64 KiB
    // or nested over 32 levels is not parsed at all.
    template <class T>
    static T ParserDataFromJsonString(std::string_view json, zk::json::ReadReport& report)
    {
        zk::json::ParseResult parsed = zk::json::ParseUntrusted(json);
        if (!parsed) {
            report.Add(parsed.Error);
            return T{};
        }
        return zk::json::FromJson<T>(*parsed.Document, report);
    }
};

} // namespace zarvok
