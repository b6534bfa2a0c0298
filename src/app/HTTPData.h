#pragma once
// Request data for the web client: ordered key-value pairs, sent as a query
// or as a form.

#include "platform/net/UrlEncoding.h"

#include <string>
#include <vector>

namespace zarvok {

using HTTPDataMap = zk::FormFields;

class HTTPData {
public:
    HTTPData() = delete;

    // Pairs keys[i] with values[i]; a key without a value gets "", a value
    // without a key is dropped.
    static HTTPDataMap CreateData(const std::vector<std::string>& keys, const std::vector<std::string>& values);
    // "?k1=v1&k2=v2" in the map's order, keys and values percent-escaped so
    // that no value can add a field or end the URL; "" for no data.
    static std::string GenerateURL(const HTTPDataMap& data);
};

} // namespace zarvok
