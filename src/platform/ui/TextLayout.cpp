/*
 * Breaks styled characters into lines and places a textured quad for each drawable glyph.
 * LayoutText first fetches metrics and glyphs, then cuts lines by advance width, then sums the
 * heights to align the block, and last emits quads and the caret. All measuring is in window
 * pixels; results are divided by the scale at the end to give canvas units. The working lists live
 * in the result's Scratch, which Clear leaves alone.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace zk {

int PixelSizeFor(float size, float pixelScale)
{
    // Size 32 at scale 1.5 is rasterised at 48 pixels; the clamp keeps tiny text at one pixel or
    // more.
    return std::clamp(static_cast<int>(std::lround(size * pixelScale)), 1, 512);
}

bool IsCjkBreakable(char32_t cp)
{
    return (cp >= 0x2E80 && cp <= 0x2FDF) || (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

void LayoutText(const RichTextResult& text, Font& font, const TextLayoutOptions& o, TextLayoutResult& out)
{
    out.Clear();
    // The scale is a divisor further down, so zero or a negative value falls back to 1.
    const float scale = o.PixelScale > 0.0f ? o.PixelScale : 1.0f;

    using Line = TextLayoutScratch::Line;
    // Metrics per style; a label has a handful of styles.
    auto& styles = out.Scratch.Styles;
    styles.clear();
    for (const TextStyle& s : text.Styles) {
        int px = PixelSizeFor(s.Size, scale);
        styles.push_back({px, font.Metrics(px, s.Bold)});
    }
    if (styles.empty())
        return;

    auto& chars = out.Scratch.Chars;
    chars.resize(text.Chars.size());
    for (size_t i = 0; i < text.Chars.size(); ++i) {
        const StyledChar& c = text.Chars[i];
        if (c.Codepoint == '\n') {
            // A line break keeps a slot so that chars and text.Chars share the same indices.
            chars[i] = {nullptr, 0.0f};
            continue;
        }
        const TextStyle& s = text.Styles[c.Style];
        const GlyphInfo& g = font.Glyph(c.Codepoint, styles[c.Style].Pixels, s.Bold);
        // The glyph pointer is read again when quads are built, so it must stay valid while the
        // remaining glyphs are fetched.
        chars[i] = {&g, g.Advance};
    }

    // Break into lines.
    const float maxWidth = o.RectSize.x * scale;
    auto& lines = out.Scratch.Lines;
    lines.clear();
    // Measures [begin, end). Trailing spaces add no width, so they do not disturb centred or
    // right-aligned text, but their style still counts towards the line's height.
    auto measure = [&](size_t begin, size_t end, size_t styleHint) {
        Line l{begin, end, 0.0f, 0.0f, 0.0f, 0.0f};
        size_t visibleEnd = end;
        while (visibleEnd > begin && text.Chars[visibleEnd - 1].Codepoint == ' ')
            --visibleEnd;
        for (size_t i = begin; i < end; ++i) {
            if (i < visibleEnd)
                l.Width += chars[i].Advance;
            const FontMetrics& m = styles[text.Chars[i].Style].M;
            l.Ascent = std::max(l.Ascent, m.Ascent);
            l.Descent = std::max(l.Descent, m.Descent);
            l.Height = std::max(l.Height, m.LineHeight);
        }
        // An empty line has no characters to take a height from, so it uses the hinted style, such
        // as that of the line break that ended it.
        if (begin == end) {
            const FontMetrics& m = styles[styleHint].M;
            l.Ascent = m.Ascent, l.Descent = m.Descent, l.Height = m.LineHeight;
        }
        l.Height = std::max(l.Height, l.Ascent + l.Descent);
        return l;
    };

    size_t lineBegin = 0;
    float pen = 0.0f;
    size_t breakAt = 0; // 0: no break opportunity on this line yet
    for (size_t i = 0; i < text.Chars.size(); ++i) {
        char32_t cp = text.Chars[i].Codepoint;
        if (cp == '\n') {
            lines.push_back(measure(lineBegin, i, text.Chars[i].Style));
            lineBegin = i + 1;
            pen = 0.0f;
            breakAt = 0;
            continue;
        }
        // A line may also break before such a character, as in Latin text followed directly by
        // Chinese.
        if (o.WordWrap && i > lineBegin && IsCjkBreakable(cp))
            breakAt = i;
        // Spaces never start a wrap, half a pixel of excess is tolerated, and a line keeps at
        // least one character, so a glyph wider than the rectangle still makes progress.
        if (o.WordWrap && cp != ' ' && pen + chars[i].Advance > maxWidth + 0.5f && i > lineBegin) {
            // Without a break opportunity the word itself is split at i. With advances of 10 and a
            // width of 45, "ab cdef" overflows at 'd'; breakAt is 3, so the lines become "ab " and
            // "cdef".
            size_t cut = breakAt > lineBegin ? breakAt : i;
            lines.push_back(measure(lineBegin, cut, text.Chars[cut - 1].Style));
            // The spaces at the break are dropped.
            while (cut < text.Chars.size() && text.Chars[cut].Codepoint == ' ')
                ++cut;
            lineBegin = cut;
            breakAt = 0;
            pen = 0.0f;
            // The characters between the cut and i move to the new line, so its pen and break
            // opportunity are rebuilt from them. Character i is not a space, so the skip above
            // cannot run past it.
            for (size_t k = lineBegin; k < i; ++k) {
                pen += chars[k].Advance;
                char32_t ck = text.Chars[k].Codepoint;
                if (k > lineBegin && IsCjkBreakable(ck))
                    breakAt = k;
                if (ck == ' ' || IsCjkBreakable(ck))
                    breakAt = k + 1;
            }
        }
        pen += chars[i].Advance;
        if (o.WordWrap && (cp == ' ' || IsCjkBreakable(cp)))
            breakAt = i + 1;
    }
    // The last line is added even when empty, so empty text, or text ending in a line break, still
    // gets a line and a caret height.
    lines.push_back(measure(lineBegin, text.Chars.size(), text.Chars.empty() ? 0 : text.Chars.back().Style));

    float total = 0.0f, widest = 0.0f;
    for (const Line& l : lines) {
        total += l.Height;
        widest = std::max(widest, l.Width);
    }
    // Text larger than the rectangle gives negative offsets: centred text sticks out on both
    // sides, right- or bottom-aligned text past the left or top.
    const float rectW = o.RectSize.x * scale, rectH = o.RectSize.y * scale;
    float y = 0.0f;
    if (o.VerticalAlign == TextVerticalAlign::Middle)
        y = std::round((rectH - total) * 0.5f);
    else if (o.VerticalAlign == TextVerticalAlign::Bottom)
        y = rectH - total;

    const float inv = 1.0f / scale;
    for (const Line& l : lines) {
        float x = 0.0f;
        if (o.Align == TextAlign::Center)
            x = std::round((rectW - l.Width) * 0.5f);
        else if (o.Align == TextAlign::Right)
            x = rectW - l.Width;
        const float baseline = y + l.Ascent;
        float penX = x;
        for (size_t i = l.Begin; i < l.End; ++i) {
            const GlyphInfo* g = chars[i].Glyph;
            // Glyphs without a page draw nothing, yet their advance still moves the pen below.
            if (g && g->Page >= 0) {
                // Each glyph's bitmap is placed from the top of its own size's line box.
                float top = baseline - styles[text.Chars[i].Style].M.Ascent;
                // Rounding happens in window pixels, before the division by scale; rounding canvas
                // units instead would put glyphs between pixels at most scales.
                Vec2 min(std::round(penX + g->Offset.x), std::round(top + g->Offset.y));
                GlyphQuad q;
                q.Min = min * inv;
                q.Max = (min + g->Size) * inv;
                q.UvMin = g->UvMin;
                q.UvMax = g->UvMax;
                q.Style = text.Chars[i].Style;
                q.Page = static_cast<int16_t>(g->Page);
                out.Quads.push_back(q);
            }
            penX += chars[i].Advance;
        }
        // Overwritten for each line, so the last one remains. The pen includes trailing spaces, so
        // the caret moves past them although the line's width leaves them out.
        out.CaretTop = Vec2(penX, y) * inv;
        out.CaretHeight = l.Height * inv;
        y += l.Height;
    }
    out.LineCount = static_cast<int>(lines.size());
    out.Size = Vec2(widest, total) * inv;
}

} // namespace zk
