#pragma once
// Lines and glyph positions of a label's text: wrapping at spaces and around
// Chinese characters, explicit line breaks, mixed sizes on one baseline per
// line, and alignment inside the label's rectangle.

#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"

#include <vector>

namespace zk {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextLayoutOptions {
    Vec2 RectSize{0.0f};  // canvas units
    float PixelScale = 1.0f; // window pixels per canvas unit
    bool WordWrap = false;
    TextAlign Align = TextAlign::Left;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
};

struct GlyphQuad {
    Vec2 Min, Max;       // canvas units, label-local
    Vec2 UvMin, UvMax;
    uint16_t Style;      // into the parsed styles
    int16_t Page;
};

// Working lists of LayoutText, kept with the result so that a relayout reuses them.
struct TextLayoutScratch {
    struct StyleMetrics {
        int Pixels;
        FontMetrics M;
    };
    struct CharInfo {
        const GlyphInfo* Glyph;
        float Advance;
    };
    struct Line {
        size_t Begin, End; // chars [Begin, End)
        float Width;       // pixels, trailing spaces excluded
        float Ascent, Descent, Height;
    };
    std::vector<StyleMetrics> Styles;
    std::vector<CharInfo> Chars;
    std::vector<Line> Lines;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> Quads;
    Vec2 Size{0.0f};     // extent of the text, canvas units
    int LineCount = 0;
    Vec2 CaretTop{0.0f}; // after the last character
    float CaretHeight = 0.0f;
    TextLayoutScratch Scratch;
    void Clear()
    {
        Quads.clear();
        Size = Vec2(0.0f);
        LineCount = 0;
        CaretTop = Vec2(0.0f);
        CaretHeight = 0.0f;
    }
};

// Pixel size at which a style is rasterised.
int PixelSizeFor(float size, float pixelScale);
// True for characters between which a line may break without a space.
bool IsCjkBreakable(char32_t cp);

void LayoutText(const RichTextResult& text, Font& font, const TextLayoutOptions& options, TextLayoutResult& out);

} // namespace zk
