/*
 * Paints one fixed block of white texels with varying alpha on the CPU and copies it into atlas
 * pages. The tile layout and the block's pixels are each computed on first use and then kept, the
 * pixels being painted from the layout. Stamp writes the same block at whatever offset it is
 * given, so tile positions are relative to the block's corner and the block's place in its page
 * has to be added to them.
 */
#include "platform/ui/UiShapes.h"

#include "platform/ui/CpuTexture.h"
#include "platform/ui/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zk {

namespace {

struct Layout {
    std::array<UiShapes::Tile, UiShapes::ClassCount> Crisp;
    UiShapes::Tile Soft;
};

// White block in the top-left corner, then the tiles in a row, one texel apart
// so that filtering at a tile's edge reads nothing of its neighbour.
const Layout& Tiles()
{
    // Each tile is 2 * (r + 1) texels wide, which leaves an empty ring around the circle. The X
    // values come out as 5, 20, 47 and 98, and the soft tile covers columns 197 to 294, so a
    // BlockWidth of 296 and a BlockHeight of 98 hold them all. Larger radii need a larger block.
    static const Layout layout = [] {
        Layout l;
        int x = 5;
        for (int i = 0; i < UiShapes::ClassCount; ++i) {
            const int r = UiShapes::Radii[i];
            l.Crisp[static_cast<size_t>(i)] = {x, 0, r + 1, static_cast<float>(r)};
            x += 2 * (r + 1) + 1;
        }
        l.Soft = {x, 0, UiShapes::SoftRadius + 1, static_cast<float>(UiShapes::SoftRadius)};
        return l;
    }();
    return layout;
}

const std::vector<uint8_t>& BlockPixels()
{
    static const std::vector<uint8_t> pixels = [] {
        std::vector<uint8_t> rgba(static_cast<size_t>(UiShapes::BlockWidth) * UiShapes::BlockHeight * 4, 0);
        auto put = [&](int x, int y, uint8_t a) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * UiShapes::BlockWidth + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = a;
        };
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                put(x, y, 255);
        auto paint = [&](const UiShapes::Tile& t, bool soft) {
            for (int y = 0; y < 2 * t.Half; ++y)
                for (int x = 0; x < 2 * t.Half; ++x)
                    put(t.X + x, t.Y + y, UiShapes::Coverage(t, soft, x, y));
        };
        for (const UiShapes::Tile& t : Tiles().Crisp)
            paint(t, false);
        paint(Tiles().Soft, true);
        return rgba;
    }();
    return pixels;
}

} // namespace

const UiShapes::Tile& UiShapes::CrispTile(float pixels)
{
    const auto& crisp = Tiles().Crisp;
    // The negated test also catches NaN, and keeps zero and negative sizes out of the logarithm.
    if (!(pixels > 0.0f))
        return crisp[0];
    size_t best = 0;
    float bestError = 1e30f;
    for (size_t i = 0; i < crisp.size(); ++i) {
        // Ratios count, not differences: 17 pixels picks radius 24 (ratio 1.412) over 12 (ratio
        // 1.417), though 12 is nearer by subtraction.
        const float error = std::abs(std::log(crisp[i].Radius / pixels));
        if (error < bestError)
            bestError = error, best = i;
    }
    return crisp[best];
}

const UiShapes::Tile& UiShapes::SoftTile() { return Tiles().Soft; }

uint8_t UiShapes::Coverage(const Tile& tile, bool soft, int x, int y)
{
    const float centre = static_cast<float>(tile.Half);
    if (soft) {
        // A smooth fall from the centre to the rim, flat at both ends.
        const float d = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
        const float t = std::min(d / tile.Radius, 1.0f);
        const float a = (1.0f - t * t) * (1.0f - t * t);
        return static_cast<uint8_t>(std::lround(a * 255.0f));
    }
    // 4x4 samples per texel: an edge that is smooth at any size class.
    constexpr int N = 4;
    int inside = 0;
    for (int sy = 0; sy < N; ++sy)
        for (int sx = 0; sx < N; ++sx) {
            const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / N - centre;
            const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / N - centre;
            if (px * px + py * py <= tile.Radius * tile.Radius)
                ++inside;
        }
    // Adding half of 16 rounds to nearest: 8 samples inside give (2040 + 8) / 16 = 128, and all 16
    // give 255.
    return static_cast<uint8_t>((inside * 255 + N * N / 2) / (N * N));
}

void UiShapes::Stamp(CpuTexture& texture, int x, int y)
{
    texture.Write(x, y, BlockWidth, BlockHeight, BlockPixels().data());
    // This texel lies inside the 4x4 white block, so filtering around it reads only white.
    texture.SetWhiteTexel(x + WhiteX, y + WhiteY);
    texture.SetShapeBlock(x, y);
}

CpuTexture& UiShapes::Atlas() { return Font::FirstPage(); }

} // namespace zk
