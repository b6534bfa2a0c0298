#pragma once
// A table of the texts a player reads, one per key, for one language. A text
// may hold numbered placeholders, {0}, {1}..., that the caller fills with
// numbers or names when it shows the text.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class StringTable {
public:
    // A table from JSON: one object of key -> text. `origin` names the file
    // in the error, which says what is wrong and where.
    static std::optional<StringTable> Parse(std::string_view json, std::string_view origin, std::string& error);
    static std::optional<StringTable> Load(const std::string& path, std::string& error);

    // The text of `key`, or null when the table has none.
    const std::string* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    std::vector<std::string> Keys() const;
    size_t Size() const { return _texts.size(); }

    void Set(std::string key, std::string text) { _texts[std::move(key)] = std::move(text); }

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

// `text` with each {n} replaced by args[n]. A placeholder without an argument
// stays as it is written, so a missing value shows rather than vanishing.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> args);

// The numbers of the placeholders `text` holds, ascending, each once.
std::vector<int> PlaceholdersOf(std::string_view text);

} // namespace zk
