#pragma once
// Rounded boxes for the interface, drawn as nine-slice quads from small
// coverage masks made on the CPU once per size class: a crisp rounded corner
// (radii 6, 12, 24, 48 texels, anti-aliased by supersampling) and a soft one
// for shadows. The masks are stamped into the corner of every page of the
// fonts' shared glyph atlas, so a panel drawn next to its text shares the
// text's draw call, as plain panels share its white texel.

#include "platform/core/Math.h"

#include <cstdint>

namespace zk {

class CpuTexture;

// How an Image without a sprite draws its rectangle. All sizes in canvas units.
struct BoxStyle {
    float Radius = 0.0f;      // clamped to half the shorter side (a square becomes a circle)
    float BorderWidth = 0.0f; // drawn inside the rectangle; the fill is inset by it
    Vec4 BorderColor{0.0f};
    float ShadowSize = 0.0f;  // how far the soft shadow spreads beyond the rectangle
    Vec2 ShadowOffset{0.0f};
    Vec4 ShadowColor{0.0f, 0.0f, 0.0f, 0.4f};

    bool Rounded() const { return Radius > 0.0f || BorderWidth > 0.0f || (ShadowSize > 0.0f && ShadowColor.a > 0.0f); }
};

class UiShapes {
public:
    static constexpr int ClassCount = 4;
    static constexpr int Radii[ClassCount] = {6, 12, 24, 48};
    static constexpr int SoftRadius = 48;
    // Size of the stamped block, texels (the white texel included).
    static constexpr int BlockWidth = 296;
    static constexpr int BlockHeight = 98;

    struct Tile {
        int X = 0, Y = 0;   // top-left in the block, texels
        int Half = 0;       // half the tile's side; the circle's centre is at the tile's centre
        float Radius = 0.0f;// edge of the shape from the centre, texels (coverage 0.5 there)
    };
    // The crisp tile whose radius is nearest `pixels` on a log scale.
    static const Tile& CrispTile(float pixels);
    static const Tile& SoftTile();
    static constexpr int WhiteX = 2, WhiteY = 2;

    // Coverage 0..255 of a crisp tile at texel (x, y) of the tile, or of the soft one.
    static uint8_t Coverage(const Tile& tile, bool soft, int x, int y);

    // Writes the block into `texture` at (x, y) and registers it and its white texel.
    static void Stamp(CpuTexture& texture, int x, int y);
    // Where boxes drawn after a texture without the block go: the first glyph page.
    static CpuTexture& Atlas();
};

} // namespace zk
