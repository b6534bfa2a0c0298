#pragma once
// The labels' rich-text subset: <color=#rrggbb> (or #rrggbbaa), <b>, <size=N>
// and their closing tags, nested. Anything else, including a malformed or
// unmatched tag, is shown as written.

#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

struct TextStyle {
    Vec4 Color{1.0f};
    float Size = 32.0f;
    bool Bold = false;
    // True when a colour tag set Color; untagged text takes the label's colour at draw time.
    bool ColorTagged = false;
    bool operator==(const TextStyle&) const = default;
};

struct StyledChar {
    char32_t Codepoint;
    uint16_t Style; // index into RichTextResult::Styles
};

struct RichTextResult {
    std::vector<TextStyle> Styles;
    std::vector<StyledChar> Chars;
    void Clear()
    {
        Styles.clear();
        Chars.clear();
    }
};

class RichText {
public:
    // Sizes are clamped to this range so that no tag can ask for a huge glyph.
    static constexpr float MinSize = 1.0f;
    static constexpr float MaxSize = 300.0f;

    // `rich` false takes every character literally.
    static void Parse(std::string_view text, const TextStyle& base, bool rich, RichTextResult& out);
    // The text a player reads, without the tags.
    static std::string StripTags(std::string_view text);
};

} // namespace zk
