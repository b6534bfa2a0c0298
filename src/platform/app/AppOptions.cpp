/*
 * Splits the text at the first x and writes the caller's width and height only when both halves
 * are valid.
 */
#include "platform/app/AppOptions.h"

#include <charconv>

namespace zk {

bool ParseWindowSize(std::string_view text, int& width, int& height)
{
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return false;
    auto number = [](std::string_view s, int& out) {
        if (s.empty())
            return false;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole half must be consumed, so "1280x720p" and "1280x720x2" both fail.
        return ec == std::errc() && end == s.data() + s.size() && out >= 64 && out <= 16384;
    };
    int w = 0, h = 0;
    if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

} // namespace zk
