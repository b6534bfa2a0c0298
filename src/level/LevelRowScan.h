#pragma once
// Finds one row of a level table in its text without parsing the rest: a
// level start needs one row of sixty, and building the whole table's JSON
// costs more than the rest of the start-up's data put together.

#include <optional>
#include <string_view>

namespace zarvok {

// The text of the object in the top-level list `listKey` whose `numberKey`
// is `number`, comments and all. Nullopt when the text is not shaped as
// expected (not an object, the list missing, an entry that is not an object
// or has no whole number under `numberKey`), or when the number is there
// twice or not at all: the caller then reads the whole table, which names
// the problem.
std::optional<std::string_view> FindRowText(std::string_view text, std::string_view listKey,
                                            std::string_view numberKey, int number);

} // namespace zarvok
