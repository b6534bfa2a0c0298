/*
 * Turns tagged text into a flat list of characters, each with an index into a list of distinct
 * styles. Parse walks the text once; at each '<' it asks ReadTag for a tag, and an accepted tag
 * changes the depth counters and stacks from which the current style is rebuilt. StripTags runs
 * the same parse and keeps only the characters, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include "platform/ui/UiMath.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <charconv>

namespace zk {

namespace {

enum class TagKind { None, Color, Bold, Size };

struct Tag {
    TagKind Kind = TagKind::None;
    bool Closing = false;
    Vec4 Color{1.0f};
    float Size = 0.0f;
    size_t Length = 0; // bytes including < and >
};

bool ParseHex(std::string_view s, uint32_t& out)
{
    if (s.empty())
        return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    // from_chars stops at the first character that is not a hex digit, so the end check is what
    // refuses input such as "12zz".
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Reads a tag at `text[0] == '<'`; Kind None when it is not one of ours.
Tag ReadTag(std::string_view text)
{
    Tag tag;
    size_t end = text.find('>');
    if (end == std::string_view::npos || end > 24)
        return tag;
    std::string_view body = text.substr(1, end - 1);
    // Set before the tag is recognised, so Length can be nonzero while Kind is None; Parse uses it
    // only for a tag it accepts.
    tag.Length = end + 1;
    if (!body.empty() && body[0] == '/') {
        tag.Closing = true;
        body.remove_prefix(1);
        if (body == "color")
            tag.Kind = TagKind::Color;
        else if (body == "b")
            tag.Kind = TagKind::Bold;
        else if (body == "size")
            tag.Kind = TagKind::Size;
        return tag;
    }
    if (body == "b") {
        tag.Kind = TagKind::Bold;
    } else if (body.starts_with("color=#")) {
        std::string_view hex = body.substr(7);
        uint32_t v = 0;
        if ((hex.size() == 6 || hex.size() == 8) && ParseHex(hex, v)) {
            tag.Kind = TagKind::Color;
            // With eight digits the low byte is alpha: ff000080 gives colour ff0000 and alpha
            // 128/255, about 0.5.
            tag.Color = hex.size() == 6 ? ColorFromRgb(v) : ColorFromRgb(v >> 8, (v & 0xFF) / 255.0f);
        }
    } else if (body.starts_with("size=")) {
        std::string_view num = body.substr(5);
        int v = 0;
        auto r = std::from_chars(num.data(), num.data() + num.size(), v);
        // Zero, negative or partly numeric sizes are refused and stay as text, while a number that
        // is merely too big is accepted and clamped: size=500 becomes 300.
        if (!num.empty() && r.ec == std::errc() && r.ptr == num.data() + num.size() && v > 0) {
            tag.Kind = TagKind::Size;
            tag.Size = std::clamp(static_cast<float>(v), RichText::MinSize, RichText::MaxSize);
        }
    }
    return tag;
}

uint16_t StyleIndex(std::vector<TextStyle>& styles, const TextStyle& s)
{
    // Equal styles share one entry, so returning to an earlier style after a closing tag adds
    // nothing to the list.
    for (size_t i = 0; i < styles.size(); ++i)
        if (styles[i] == s)
            return static_cast<uint16_t>(i);
    styles.push_back(s);
    return static_cast<uint16_t>(styles.size() - 1);
}

} // namespace

void RichText::Parse(std::string_view text, const TextStyle& base, bool rich, RichTextResult& out)
{
    out.Clear();
    TextStyle root = base;
    root.Size = std::clamp(root.Size, MinSize, MaxSize);
    // Small fixed stacks: nesting deeper than this is shown literally.
    constexpr int MaxDepth = 16;
    Vec4 colors[MaxDepth];
    float sizes[MaxDepth];
    int colorDepth = 0, sizeDepth = 0, boldDepth = 0;
    TextStyle cur = root;
    // The base style takes index 0 before any character is read, so Styles is not empty even for
    // empty text. LayoutText needs that entry to measure an empty label.
    uint16_t curIndex = StyleIndex(out.Styles, cur);

    // Rebuilds the style from the tops of the stacks instead of undoing the last change, so a
    // closing tag brings back the enclosing value: after size 20, size 40 and one closing size
    // tag, the text is at 20 again.
    auto restyle = [&] {
        cur.Color = colorDepth > 0 ? colors[colorDepth - 1] : root.Color;
        cur.Size = sizeDepth > 0 ? sizes[sizeDepth - 1] : root.Size;
        cur.Bold = root.Bold || boldDepth > 0;
        cur.ColorTagged = colorDepth > 0 || root.ColorTagged;
        curIndex = StyleIndex(out.Styles, cur);
    };

    for (size_t pos = 0; pos < text.size();) {
        if (rich && text[pos] == '<') {
            Tag tag = ReadTag(text.substr(pos));
            bool used = false;
            switch (tag.Kind) {
            case TagKind::Color:
                // Each kind has its own depth, so tags of different kinds may close in any order;
                // a closing tag with nothing open leaves used false.
                if (tag.Closing && colorDepth > 0)
                    --colorDepth, used = true;
                else if (!tag.Closing && colorDepth < MaxDepth) {
                    colors[colorDepth++] = tag.Color, used = true;
                }
                break;
            case TagKind::Size:
                if (tag.Closing && sizeDepth > 0)
                    --sizeDepth, used = true;
                else if (!tag.Closing && sizeDepth < MaxDepth)
                    sizes[sizeDepth++] = tag.Size, used = true;
                break;
            case TagKind::Bold:
                if (tag.Closing && boldDepth > 0)
                    --boldDepth, used = true;
                else if (!tag.Closing && boldDepth < MaxDepth)
                    ++boldDepth, used = true;
                break;
            case TagKind::None:
                break;
            }
            // A tag that was not used falls through and only its '<' is taken as a character.
            // Reading resumes right after it, so in "<<b>" the first '<' is shown and the bold tag
            // still works.
            if (used) {
                pos += tag.Length;
                restyle();
                continue;
            }
        }
        char32_t cp = utf8::Next(text, pos);
        out.Chars.push_back({cp, curIndex});
    }
}

std::string RichText::StripTags(std::string_view text)
{
    RichTextResult parsed;
    Parse(text, TextStyle{}, true, parsed);
    std::string out;
    out.reserve(text.size());
    for (const StyledChar& c : parsed.Chars)
        utf8::Append(out, c.Codepoint);
    return out;
}

} // namespace zk
