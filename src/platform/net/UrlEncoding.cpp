/*
 * Writes text byte by byte in percent-encoded form and joins encoded pairs into one string.
 */
#include "platform/net/UrlEncoding.h"

namespace zk {

std::string EscapeUrlComponent(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so that the shift below gives a table index from 0 to 15: byte 0xE9 becomes
        // "%E9".
        auto c = static_cast<unsigned char>(ch);
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0xf];
        }
    }
    return out;
}

std::string EncodeFields(const FormFields& fields)
{
    std::string out;
    for (const auto& [key, value] : fields) {
        // Each field adds at least its "=", so an empty `out` can only mean the first field.
        if (!out.empty())
            out += '&';
        out += EscapeUrlComponent(key);
        out += '=';
        out += EscapeUrlComponent(value);
    }
    return out;
}

} // namespace zk
