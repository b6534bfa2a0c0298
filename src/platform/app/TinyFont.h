#pragma once
// A built-in 5x7 pixel font drawn as untextured quads, for the developer
// overlay: it needs no font file and no glyph atlas. Upper-case letters,
// digits and . : / - % only; lower case is drawn upper case, the rest blank.

#include "platform/core/Math.h"
#include "platform/render/UiDrawList.h"

#include <string_view>

namespace zk {

class TinyFont {
public:
    static constexpr int GlyphWidth = 5, GlyphHeight = 7, Advance = 6;
    // Appends `text` with its top-left corner at `origin`; each font pixel is
    // `pixel` window pixels. Returns the width drawn.
    static float Append(UiDrawList& out, std::string_view text, Vec2 origin, float pixel, uint32_t rgba);
    // Rows top to bottom, bit 4 is the left column; nullptr for a blank.
    static const uint8_t* Glyph(char c);
};

// Appends a filled rectangle (texture 0) as one command.
void AppendRect(UiDrawList& out, Vec2 min, Vec2 max, uint32_t rgba);

} // namespace zk
