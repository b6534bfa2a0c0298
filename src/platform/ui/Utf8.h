#pragma once
// UTF-8 helpers for labels and text input. Malformed bytes never pass through:
// decoding turns them into U+FFFD, sanitising drops them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zk::utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// Decodes the code point at `pos` and advances `pos` past it (at least one byte).
char32_t Next(std::string_view s, size_t& pos);
void Append(std::string& out, char32_t cp);
// Removes the last code point; false when `s` was empty.
bool PopBack(std::string& s);
size_t Length(std::string_view s);
// Keeps well-formed, printable code points of one line: drops malformed
// sequences and control characters (tabs become spaces).
std::string SanitizeLine(std::string_view s);

} // namespace zk::utf8
