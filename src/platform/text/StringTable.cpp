/*
 * Builds a table of texts from JSON and fills the numbered placeholders in a text. Load reads a
 * file and passes its content to Parse, with the path as the origin named in errors.
 * FillPlaceholders and PlaceholdersOf both rely on PlaceholderAt, so they agree on what counts as
 * a placeholder.
 */
#include "platform/text/StringTable.h"

#include "platform/json/Json.h"
#include "platform/resources/FileRead.h"

#include <algorithm>

namespace zk {
namespace {

// A placeholder at `at` ("{12}"): its number and length, or -1.
int PlaceholderAt(std::string_view text, size_t at, size_t& length)
{
    if (text[at] != '{')
        return -1;
    size_t end = at + 1;
    int n = 0;
    // Takes at most three digits, so n cannot pass 999; in "{1234}" the loop stops at the 4, which
    // is not a closing brace, and the result is -1.
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - at <= 3)
        n = n * 10 + (text[end++] - '0');
    if (end == at + 1 || end >= text.size() || text[end] != '}')
        return -1;
    length = end - at + 1;
    return n;
}

} // namespace

std::optional<StringTable> StringTable::Parse(std::string_view json, std::string_view origin, std::string& error)
{
    json::Limits limits;
    limits.MaxBytes = 1024 * 1024;
    limits.MaxDepth = 2;
    json::ParseResult parsed = json::ParseUntrusted(json, limits);
    if (!parsed) {
        error = std::string(origin) + ": not a text table: " + parsed.Error;
        return std::nullopt;
    }
    if (!parsed.Document->is_object()) {
        error = std::string(origin) + ": a text table is one JSON object of key -> text";
        return std::nullopt;
    }
    // Handed out only once every entry has passed: one bad entry rejects the whole table.
    StringTable table;
    for (const auto& [key, value] : parsed.Document->items()) {
        if (key.empty()) {
            error = std::string(origin) + ": an empty key";
            return std::nullopt;
        }
        if (!value.is_string()) {
            error = std::string(origin) + ": the text of \"" + key + "\" is not a string";
            return std::nullopt;
        }
        table._texts[key] = value.get<std::string>();
    }
    return table;
}

std::optional<StringTable> StringTable::Load(const std::string& path, std::string& error)
{
    std::string text;
    if (ReadWholeFile(path, text) != FileReadStatus::Ok) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    return Parse(text, path, error);
}

// The pointer leads into the table, so it must not outlive it, and a later Set on the same key
// changes the text behind it.
const std::string* StringTable::Find(std::string_view key) const
{
    auto it = _texts.find(key);
    return it == _texts.end() ? nullptr : &it->second;
}

std::vector<std::string> StringTable::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(_texts.size());
    for (const auto& entry : _texts)
        keys.push_back(entry.first);
    return keys;
}

std::string FillPlaceholders(std::string_view text, std::span<const std::string> args)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        const int n = PlaceholderAt(text, i, length);
        if (n >= 0 && static_cast<size_t>(n) < args.size()) {
            // The argument is not scanned again, so braces inside it stay as they are. With the
            // one argument "3", "{0} of {5}" becomes "3 of {5}".
            out += args[static_cast<size_t>(n)];
            i += length;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::vector<int> PlaceholdersOf(std::string_view text)
{
    std::vector<int> found;
    for (size_t i = 0; i < text.size(); ++i) {
        size_t length = 0;
        if (const int n = PlaceholderAt(text, i, length); n >= 0)
            found.push_back(n);
    }
    // unique drops only neighbouring duplicates, hence the sort first: "{2}{0}{2}" gives 0, 2.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace zk
