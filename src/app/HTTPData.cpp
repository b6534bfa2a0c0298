/*
 * Builds the ordered field list from two parallel lists and turns such a list into a query string.
 */
#include "app/HTTPData.h"

namespace zarvok {

HTTPDataMap HTTPData::CreateData(const std::vector<std::string>& keys, const std::vector<std::string>& values)
{
    HTTPDataMap data;
    data.reserve(keys.size());
    // Keys {a, b} with values {1} give a=1 and b="", without reading past the shorter list.
    for (size_t i = 0; i < keys.size(); ++i)
        data.emplace_back(keys[i], i < values.size() ? values[i] : std::string());
    return data;
}

std::string HTTPData::GenerateURL(const HTTPDataMap& data)
{
    if (data.empty())
        return {};
    return "?" + zk::EncodeFields(data);
}

} // namespace zarvok
