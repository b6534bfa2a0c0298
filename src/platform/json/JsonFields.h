#pragma once
// Reads fields of a JSON object and records each problem as one line
// "<where>: <field path>: <what is wrong>", so that broken table data names
// the level and the field. Used by loaders of data tables.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk::json {

class JsonFields {
public:
    JsonFields(const nlohmann::json& object, std::string where, std::string prefix, std::vector<std::string>& errors);

    bool Has(std::string_view key) const;
    // A nested object; when it is missing or not an object the error is
    // recorded and the returned reader reads an empty object.
    JsonFields Object(std::string_view key, bool required = true) const;
    const nlohmann::json* Array(std::string_view key, bool required = true) const;

    // Required unless a fallback is given; bounds are inclusive.
    int Int(std::string_view key, int min, int max, std::optional<int> fallback = std::nullopt) const;
    float Float(std::string_view key, float min, float max, std::optional<float> fallback = std::nullopt) const;
    std::string String(std::string_view key, std::optional<std::string> fallback = std::nullopt) const;

    // `parse` maps a name to a value; `names` lists the accepted names.
    template <class E, class Parse>
    E Enum(std::string_view key, Parse parse, std::string_view names, std::optional<E> fallback = std::nullopt) const
    {
        auto text = EnumText(key, !fallback.has_value());
        if (!text)
            return fallback.value_or(E{});
        if (auto v = parse(*text))
            return *v;
        Fail(key, "unknown name \"" + *text + "\" (expected one of " + std::string(names) + ")");
        return fallback.value_or(E{});
    }

    // Rejects keys not in `known`: a misspelt optional field would otherwise
    // silently fall back to its default.
    void OnlyKeys(std::initializer_list<std::string_view> known) const;

    void Fail(std::string_view key, const std::string& what) const;
    std::string Path(std::string_view key) const;
    const std::string& Where() const { return _where; }
    std::vector<std::string>& Errors() const { return _errors; }

private:
    std::optional<std::string> EnumText(std::string_view key, bool required) const;
    const nlohmann::json* Find(std::string_view key) const;

    const nlohmann::json& _object;
    std::string _where;
    std::string _prefix;
    std::vector<std::string>& _errors;
};

// Parses JSON with comments; nesting deeper than `maxDepth` is refused.
std::optional<nlohmann::json> ParseJsonWithComments(std::string_view text, std::string_view what,
                                                     std::vector<std::string>& errors, int maxDepth = 32);

std::optional<std::string> ReadTextFile(const std::string& path, std::vector<std::string>& errors);

} // namespace zk::json
