/*
 * Guards the nlohmann parser with two checks on the raw text and turns its exceptions into an
 * error text. ParseUntrusted compares the byte count first, then has NestingDepth scan the text,
 * and only then parses. Write goes the other way, from a value to compact text.
 */
#include "platform/json/Json.h"

namespace zk::json {

int NestingDepth(std::string_view text)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    // Set for the one character after a backslash, so in "a\"[" the escaped quote does not end the
    // string and the bracket is not counted.
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > deepest)
                deepest = depth;
            break;
        case ']':
        case '}':
            // Stray closers stay at zero; otherwise "]][[" would give 0 instead of 2.
            if (depth > 0)
                --depth;
            break;
        default: break;
        }
    }
    return deepest;
}

ParseResult ParseUntrusted(std::string_view text, const Limits& limits)
{
    ParseResult result;
    if (text.size() > limits.MaxBytes) {
        result.Error = "text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                       std::to_string(limits.MaxBytes);
        return result;
    }
    if (int depth = NestingDepth(text); depth > limits.MaxDepth) {
        result.Error = "nested " + std::to_string(depth) + " levels deep, over the limit of " +
                       std::to_string(limits.MaxDepth);
        return result;
    }
    try {
        result.Document = Value::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        result.Error = e.what();
    }
    return result;
}

std::string Write(const Value& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace zk::json
