/*
 * Decodes, encodes and trims UTF-8 one code point at a time. Next does the checking, and Length
 * and SanitizeLine step through text with it, so they agree on what counts as malformed.
 */
#include "platform/ui/Utf8.h"

namespace zk::utf8 {

namespace {
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

// Needs pos < s.size(). The bytes E2 82 AC build up 0x2, 0x82, then 0x20AC. A truncated or broken
// sequence advances one byte only, so decoding resumes at the very next one.
char32_t Next(std::string_view s, size_t& pos)
{
    const auto c0 = static_cast<unsigned char>(s[pos]);
    if (c0 < 0x80) {
        ++pos;
        return c0;
    }
    int len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((c0 & 0xE0) == 0xC0) {
        len = 2, cp = c0 & 0x1F, min = 0x80;
    } else if ((c0 & 0xF0) == 0xE0) {
        len = 3, cp = c0 & 0x0F, min = 0x800;
    } else if ((c0 & 0xF8) == 0xF0) {
        len = 4, cp = c0 & 0x07, min = 0x10000;
    } else {
        ++pos;
        return Replacement;
    }
    if (pos + static_cast<size_t>(len) > s.size()) {
        ++pos;
        return Replacement;
    }
    for (int i = 1; i < len; ++i) {
        auto c = static_cast<unsigned char>(s[pos + static_cast<size_t>(i)]);
        if (!Continuation(c)) {
            ++pos;
            return Replacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // From here the whole sequence is consumed even if rejected: C0 80 decodes to 0, below min,
    // and yields a single Replacement.
    pos += static_cast<size_t>(len);
    // Overlong forms, surrogates and values past Unicode are not text.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return Replacement;
    return cp;
}

void Append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool PopBack(std::string& s)
{
    if (s.empty())
        return false;
    // For "a" followed by E2 82 AC the index goes from 3 back to 1, and the resize leaves "a".
    size_t i = s.size() - 1;
    // Step back over continuation bytes, but never more than a code point's worth.
    while (i > 0 && Continuation(static_cast<unsigned char>(s[i])) && s.size() - i < 4)
        --i;
    s.resize(i);
    return true;
}

size_t Length(std::string_view s)
{
    size_t n = 0;
    for (size_t pos = 0; pos < s.size(); ++n)
        Next(s, pos);
    return n;
}

std::string SanitizeLine(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) {
        size_t start = pos;
        char32_t cp = Next(s, pos);
        // Next returns Replacement for bad bytes and for a real U+FFFD alike; the raw bytes tell
        // them apart, and the real one is kept. The length alone would not do, as an encoded
        // surrogate also takes three bytes.
        if (cp == Replacement && !(pos - start == 3 && s.substr(start, 3) == "\xEF\xBF\xBD"))
            continue;
        if (cp == '\t')
            cp = ' ';
        // Line breaks go too, so two lines are joined without a space. The tab had to be replaced
        // beforehand or it would be lost here.
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0))
            continue;
        Append(out, cp);
    }
    return out;
}

} // namespace zk::utf8
