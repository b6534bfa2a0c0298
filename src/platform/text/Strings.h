#pragma once
// The table of the language in use, and the look-up every shown text goes
// through. Labels that show a keyed text keep the key and show it again in
// the new language when the table changes (Generation()).

#include "platform/text/Language.h"
#include "platform/text/StringTable.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zk {

// A key of the text table, as opposed to a text shown as it is (a name, a number).
struct TextKey {
    std::string_view Key;
};
constexpr TextKey Txt(std::string_view key) { return TextKey{key}; }

class Strings {
public:
    Strings() = delete;

    // Makes `table` the one in use; every keyed label shows its text again.
    static void Use(Language language, StringTable table);
    static Language Current();
    static const StringTable& Table();
    // Grows by one each time a table is put in use.
    static uint64_t Generation();

    // The text of `key`, its placeholders filled. A key the table does not
    // hold shows as "<key>", and is logged once, so a missing text is seen
    // on screen and named in the log rather than left blank.
    static std::string Get(std::string_view key, std::span<const std::string> args = {});
};

namespace detail {
inline std::string TextArg(const std::string& s) { return s; }
inline std::string TextArg(std::string_view s) { return std::string(s); }
inline std::string TextArg(const char* s) { return s; }
template <class T>
    requires std::is_integral_v<T>
std::string TextArg(T n)
{
    return std::to_string(n);
}
} // namespace detail

// Tr("win.title", level): the text of a key in the language in use.
template <class... Args>
std::string Tr(std::string_view key, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return Strings::Get(key);
    } else {
        const std::string list[] = {detail::TextArg(args)...};
        return Strings::Get(key, list);
    }
}

// The arguments of a keyed text as a label keeps them.
template <class... Args>
std::vector<std::string> TextArgs(const Args&... args)
{
    return {detail::TextArg(args)...};
}

} // namespace zk
