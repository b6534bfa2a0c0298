/*
 * Reads typed fields out of one JSON object and collects problems as lines of text, so one pass
 * can report several. The typed getters look a key up with Find, then check its kind and, for
 * numbers, its range; a failed check goes through Fail and yields the fallback or a default.
 * Nested readers append to the same error list, and that list shows whether a read succeeded,
 * since a returned minimum or empty text does not.
 */
#include "platform/json/JsonFields.h"

#include "platform/resources/FileRead.h"

#include <cmath>
#include <sstream>

namespace zk::json {
namespace {
// Static because JsonFields keeps a reference to its object: a local empty object would leave the
// reader dangling.
const nlohmann::json& EmptyObject()
{
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
} // namespace

// Both `object` and `errors` are held by reference and must outlive the reader. A value that is
// not an object is replaced by the empty one with no error recorded here.
JsonFields::JsonFields(const nlohmann::json& object, std::string where, std::string prefix,
                       std::vector<std::string>& errors)
    : _object(object.is_object() ? object : EmptyObject()), _where(std::move(where)), _prefix(std::move(prefix)),
      _errors(errors)
{
}

const nlohmann::json* JsonFields::Find(std::string_view key) const
{
    auto it = _object.find(key);
    return it == _object.end() ? nullptr : &*it;
}

bool JsonFields::Has(std::string_view key) const { return Find(key) != nullptr; }

std::string JsonFields::Path(std::string_view key) const { return _prefix + std::string(key); }

// Can be const because `_errors` is a reference: the list it appends to belongs to the caller.
void JsonFields::Fail(std::string_view key, const std::string& what) const
{
    _errors.push_back(_where + ": " + Path(key) + ": " + what);
}

JsonFields JsonFields::Object(std::string_view key, bool required) const
{
    const nlohmann::json* v = Find(key);
    if (!v) {
        if (required)
            Fail(key, "missing (an object is required)");
    } else if (!v->is_object()) {
        Fail(key, "must be an object");
        v = nullptr;
    }
    // With prefix "a." and key "b" the nested reader gets the prefix "a.b.", so its field "c" is
    // reported as "a.b.c".
    return JsonFields(v ? *v : EmptyObject(), _where, Path(key) + ".", _errors);
}

// The pointer leads into the source object and is valid only as long as that is. An absent
// optional list gives null without an error.
const nlohmann::json* JsonFields::Array(std::string_view key, bool required) const
{
    const nlohmann::json* v = Find(key);
    if (!v) {
        if (required)
            Fail(key, "missing (a list is required)");
        return nullptr;
    }
    if (!v->is_array()) {
        Fail(key, "must be a list");
        return nullptr;
    }
    return v;
}

int JsonFields::Int(std::string_view key, int min, int max, std::optional<int> fallback) const
{
    const nlohmann::json* v = Find(key);
    if (!v) {
        if (!fallback)
            Fail(key, "missing");
        // With no fallback the result is `min`, which keeps it within the caller's bounds even
        // after an error.
        return fallback.value_or(min);
    }
    if (!v->is_number_integer()) {
        Fail(key, "must be a whole number");
        return fallback.value_or(min);
    }
    // Read as 64 bits so that 3000000000 meets the bounds check whole, before the narrowing to
    // int.
    int64_t n = v->get<int64_t>();
    if (n < min || n > max) {
        Fail(key, "must be between " + std::to_string(min) + " and " + std::to_string(max) + " (found " +
                      std::to_string(n) + ")");
        return fallback.value_or(min);
    }
    return static_cast<int>(n);
}

float JsonFields::Float(std::string_view key, float min, float max, std::optional<float> fallback) const
{
    const nlohmann::json* v = Find(key);
    if (!v) {
        if (!fallback)
            Fail(key, "missing");
        return fallback.value_or(min);
    }
    if (!v->is_number()) {
        Fail(key, "must be a number");
        return fallback.value_or(min);
    }
    double n = v->get<double>();
    // NaN compares false with both bounds, so only the isfinite test refuses it.
    if (!std::isfinite(n) || n < min || n > max) {
        std::ostringstream ss;
        ss << "must be between " << min << " and " << max << " (found " << n << ")";
        Fail(key, ss.str());
        return fallback.value_or(min);
    }
    return static_cast<float>(n);
}

std::string JsonFields::String(std::string_view key, std::optional<std::string> fallback) const
{
    const nlohmann::json* v = Find(key);
    if (!v) {
        if (!fallback)
            Fail(key, "missing");
        return fallback.value_or(std::string());
    }
    if (!v->is_string()) {
        Fail(key, "must be a text");
        return fallback.value_or(std::string());
    }
    return v->get<std::string>();
}

// Supplies the raw name that Enum maps to a value. An absent optional key gives nullopt silently
// and Enum then takes its fallback; a value that is not a text is reported either way.
std::optional<std::string> JsonFields::EnumText(std::string_view key, bool required) const
{
    const nlohmann::json* v = Find(key);
    if (!v) {
        if (required)
            Fail(key, "missing");
        return std::nullopt;
    }
    if (!v->is_string()) {
        Fail(key, "must be a name in quotes");
        return std::nullopt;
    }
    return v->get<std::string>();
}

// Looks at this object's own keys only; a nested object needs its own call on the reader that
// Object returns.
void JsonFields::OnlyKeys(std::initializer_list<std::string_view> known) const
{
    for (auto it = _object.begin(); it != _object.end(); ++it) {
        bool ok = false;
        for (auto k : known)
            ok = ok || it.key() == k;
        if (!ok)
            Fail(it.key(), "unknown field");
    }
}

std::optional<nlohmann::json> ParseJsonWithComments(std::string_view text, std::string_view what,
                                                     std::vector<std::string>& errors, int maxDepth)
{
    bool tooDeep = false;
    auto limit = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth > maxDepth)
            tooDeep = true;
        // Returning false makes the parser discard the value but read on, so the flag has to be
        // checked after parsing, or a discarded result would be returned as a document.
        return !tooDeep;
    };
    try {
        auto j = nlohmann::json::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/true,
                                       /*ignore_comments=*/true);
        if (tooDeep) {
            errors.push_back(std::string(what) + ": nested deeper than " + std::to_string(maxDepth) + " levels");
            return std::nullopt;
        }
        return j;
    } catch (const nlohmann::json::exception& e) {
        errors.push_back(std::string(what) + ": not valid JSON: " + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReadTextFile(const std::string& path, std::vector<std::string>& errors)
{
    std::string text;
    if (zk::ReadWholeFile(path, text) != zk::FileReadStatus::Ok) {
        errors.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    return text;
}

} // namespace zk::json
