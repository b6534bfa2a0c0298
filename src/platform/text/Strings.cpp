/*
 * Keeps the language, its table and the keys already reported missing in one shared state, which
 * Use refills and Get reads, falling back to the bracketed key when the table has no text.
 */
#include "platform/text/Strings.h"

#include "platform/core/Log.h"

#include <set>

namespace zk {
namespace {

struct State {
    Language Current = Language::English;
    StringTable Table;
    uint64_t Generation = 1;
    std::set<std::string, std::less<>> Missing; // logged once each
};

State& S()
{
    static State state;
    return state;
}

} // namespace

void Strings::Use(Language language, StringTable table)
{
    S().Current = language;
    S().Table = std::move(table);
    // These misses belong to the table just replaced; a key absent from the new one is logged
    // again.
    S().Missing.clear();
    ++S().Generation;
}

Language Strings::Current() { return S().Current; }
const StringTable& Strings::Table() { return S().Table; }
uint64_t Strings::Generation() { return S().Generation; }

std::string Strings::Get(std::string_view key, std::span<const std::string> args)
{
    if (const std::string* text = S().Table.Find(key))
        return FillPlaceholders(*text, args);
    if (S().Missing.insert(std::string(key)).second)
        Log::Warning("text: no \"" + std::string(key) + "\" in the " + LanguageCode(S().Current) + " text table");
    return "<" + std::string(key) + ">";
}

} // namespace zk
