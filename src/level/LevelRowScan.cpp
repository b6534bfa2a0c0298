/*
 * Walks JSON text once with a small scanner and cuts out the object of one numbered row.
 * FindRowText drives it: Expect and String consume the fixed parts, SkipValue passes over values,
 * and Next decides whether a loop goes on. Errors are kept in the Failed flag, which is not reset,
 * so it has to be checked before a result is used. Text of an unexpected shape ends in nullopt,
 * not in a guess.
 */
#include "level/LevelRowScan.h"

#include <cctype>
#include <cstdint>

namespace zarvok {
namespace {

// A forward reader over JSON with // and /* */ comments. Every step stops at
// the end of the text, so broken text ends the scan instead of overrunning.
struct Scanner {
    std::string_view S;
    size_t I = 0;
    bool Failed = false;

    bool AtEnd() const { return I >= S.size(); }
    char Peek() const { return AtEnd() ? '\0' : S[I]; }

    void SkipSpace()
    {
        while (!AtEnd()) {
            const char c = S[I];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++I;
            } else if (c == '/' && I + 1 < S.size() && S[I + 1] == '/') {
                const size_t end = S.find('\n', I);
                I = end == std::string_view::npos ? S.size() : end + 1;
            } else if (c == '/' && I + 1 < S.size() && S[I + 1] == '*') {
                const size_t end = S.find("*/", I + 2);
                I = end == std::string_view::npos ? S.size() : end + 2;
            } else {
                return;
            }
        }
    }

    bool Expect(char c)
    {
        SkipSpace();
        // At the end Peek gives a null character, which no caller expects, so this fails there as
        // well. On a mismatch nothing but the leading space is consumed.
        if (Peek() != c) {
            Failed = true;
            return false;
        }
        ++I;
        return true;
    }

    // The raw text between the quotes (escapes left as they are).
    std::string_view String()
    {
        if (!Expect('"'))
            return {};
        const size_t start = I;
        while (!AtEnd() && S[I] != '"')
            I += S[I] == '\\' ? 2 : 1;
        if (AtEnd()) {
            Failed = true;
            return {};
        }
        return S.substr(start, I++ - start);
    }

    // Any value, nested or not.
    void SkipValue()
    {
        SkipSpace();
        const char c = Peek();
        if (c == '"') {
            String();
            return;
        }
        if (c == '{' || c == '[') {
            // Braces and brackets share one counter: {"a":[1]} goes 1, 2, 1, 0 and stops just past
            // the last brace. Strings are skipped whole so that brackets inside them do not count.
            int depth = 0;
            while (!AtEnd() && !Failed) {
                SkipSpace();
                const char d = Peek();
                if (d == '"') {
                    String();
                    continue;
                }
                ++I;
                if (d == '{' || d == '[')
                    ++depth;
                else if ((d == '}' || d == ']') && --depth == 0)
                    return;
            }
            Failed = true;
            return;
        }
        // A bare value such as a number or true ends at a comma, a closer, a space or the slash of
        // a comment. Its spelling is not checked; only an empty value fails.
        const size_t start = I;
        while (!AtEnd() && S[I] != ',' && S[I] != '}' && S[I] != ']' && S[I] != '/' &&
               !std::isspace(static_cast<unsigned char>(S[I])))
            ++I;
        if (I == start)
            Failed = true;
    }

    // After a member or element: a comma, or the closing `close` (left unread).
    bool Next(char close)
    {
        SkipSpace();
        if (Peek() == ',') {
            ++I;
            return true;
        }
        if (Peek() != close)
            Failed = true;
        return false;
    }
};

// A whole number written plainly (digits, an optional minus); nullopt otherwise.
std::optional<int64_t> PlainInteger(std::string_view s)
{
    size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
    // A limit of 12 characters keeps the sum well inside int64_t, and a lone minus is turned away.
    // Forms such as 1.0 or 1e1 also give nullopt, which makes FindRowText give up.
    if (i == s.size() || s.size() > 12)
        return std::nullopt;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return s[0] == '-' ? -v : v;
}

} // namespace

std::optional<std::string_view> FindRowText(std::string_view text, std::string_view listKey,
                                            std::string_view numberKey, int number)
{
    Scanner sc{text};
    if (!sc.Expect('{'))
        return std::nullopt;
    std::optional<std::string_view> found;
    bool sawList = false;
    sc.SkipSpace();
    if (sc.Peek() == '}')
        return std::nullopt;
    do {
        const std::string_view key = sc.String();
        if (sc.Failed || !sc.Expect(':'))
            return std::nullopt;
        if (key != listKey) {
            sc.SkipValue();
            // In a do-while, continue jumps to the condition, so Next('}') still reads the comma
            // or sees the closing brace.
            continue;
        }
        if (sawList || !sc.Expect('['))
            return std::nullopt; // the list twice: let the whole table say so
        sawList = true;
        sc.SkipSpace();
        if (sc.Peek() == ']') {
            ++sc.I;
            continue;
        }
        do {
            sc.SkipSpace();
            const size_t start = sc.I;
            if (!sc.Expect('{'))
                return std::nullopt;
            std::optional<int64_t> rowNumber;
            sc.SkipSpace();
            if (sc.Peek() != '}') {
                do {
                    const std::string_view field = sc.String();
                    if (sc.Failed || !sc.Expect(':'))
                        return std::nullopt;
                    sc.SkipSpace();
                    const size_t valueStart = sc.I;
                    sc.SkipValue();
                    if (sc.Failed)
                        return std::nullopt;
                    if (field == numberKey) {
                        // A number given twice within one row is ambiguous, so the scan gives up.
                        if (rowNumber)
                            return std::nullopt;
                        rowNumber = PlainInteger(text.substr(valueStart, sc.I - valueStart));
                        if (!rowNumber)
                            return std::nullopt;
                    }
                } while (sc.Next('}'));
            }
            if (!sc.Expect('}') || !rowNumber)
                return std::nullopt;
            // The scan goes on after a match, to notice a second row with the same number or
            // broken structure further on.
            if (*rowNumber == number) {
                if (found)
                    return std::nullopt; // twice
                // The view runs from the opening to the closing brace and points into `text`,
                // which must outlive it.
                found = text.substr(start, sc.I - start);
            }
        } while (sc.Next(']'));
        if (!sc.Expect(']'))
            return std::nullopt;
    } while (sc.Next('}'));
    if (sc.Failed || !sc.Expect('}'))
        return std::nullopt;
    sc.SkipSpace();
    if (!sc.AtEnd())
        return std::nullopt;
    return found;
}

} // namespace zarvok
