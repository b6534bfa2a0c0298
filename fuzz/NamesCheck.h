#pragma once
// Arbitrary bytes as the names file (content/names.txt): split into lines
// without losing or inventing a character, and rival names drawn from it are
// its own lines, each at most once.

#include "app/TavExecute.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace zkfuzz {

inline std::string CheckNames(std::string_view text)
{
    using zarvok::TavExecute;
    const std::vector<std::string> lines = TavExecute::TextResourceToList(text);
    std::string joined, expected;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find_first_of("\r\n") != std::string::npos)
            return "a line holds a line break";
        joined += (i ? "\n" : "") + lines[i];
    }
    for (char c : text)
        if (c != '\r')
            expected += c;
    if (joined != expected)
        return "the lines do not add up to the text";
    TavExecute::NameList = lines;
    const std::vector<std::string> rivals = TavExecute::GetRivalNames(9);
    if (rivals.size() > std::min<size_t>(9, lines.size()))
        return "more rival names than asked for or than lines";
    std::vector<std::string> pool = lines;
    for (const std::string& r : rivals) {
        auto it = std::find(pool.begin(), pool.end(), r);
        if (it == pool.end())
            return "a rival name that is not a line, or one line used twice";
        pool.erase(it);
    }
    TavExecute::NameList.clear();
    return {};
}

} // namespace zkfuzz
