/*
 * Maps shapes from local space to window pixels and appends them to a shared draw list. Begin has
 * to supply the list and SetState the transform, opacity and clip before anything is drawn. Quad
 * and Fan push vertices and indices first, then Command assigns those indices to a draw command or
 * takes them back. RoundedBox is built from Quads. Shapes reuse the previous command's texture
 * where they can, which lets them merge into it.
 */
#include "platform/ui/UiMesh.h"

#include "platform/render/Color.h"
#include "platform/ui/CpuTexture.h"
#include "platform/ui/UiShapes.h"

#include <algorithm>

#include <cmath>

namespace zk {

// Expects the caller to have just appended indexCount indices; they are the tail of the index
// list.
void UiMesh::Command(uint32_t texture, uint32_t indexCount)
{
    int cx = 0, cy = 0, cw = 0, ch = 0;
    if (_clip) {
        // Rounds outward so partly covered pixels stay visible: a clip from 10.4 to 20.2 becomes
        // 10 with width 11.
        cx = static_cast<int>(std::floor(_clip->Min.x));
        cy = static_cast<int>(std::floor(_clip->Min.y));
        cw = static_cast<int>(std::ceil(_clip->Max.x)) - cx;
        ch = static_cast<int>(std::ceil(_clip->Max.y)) - cy;
        // Width 0 means "no clip" to the renderer: an empty clip draws nothing instead.
        if (cw <= 0 || ch <= 0) {
            // Only the indices are taken back. The vertices stay, unreferenced, so indices
            // computed from the vertex count remain right.
            _out->Indices.resize(_out->Indices.size() - indexCount);
            return;
        }
    }
    auto& cmds = _out->Commands;
    if (!cmds.empty()) {
        UiDrawCommand& last = cmds.back();
        // Merging also needs the ranges to touch: a command with indices 0 to 5 and a list now 12
        // long meet at 12 - 6 = 6, and its count grows to 12.
        if (last.Texture == texture && last.ClipX == cx && last.ClipY == cy && last.ClipWidth == cw &&
            last.ClipHeight == ch && last.FirstIndex + last.IndexCount == _out->Indices.size() - indexCount) {
            last.IndexCount += indexCount;
            return;
        }
    }
    UiDrawCommand c;
    c.Texture = texture;
    c.FirstIndex = static_cast<uint32_t>(_out->Indices.size() - indexCount);
    c.IndexCount = indexCount;
    c.ClipX = cx, c.ClipY = cy, c.ClipWidth = cw, c.ClipHeight = ch;
    cmds.push_back(c);
}

// Looks at the last command only, as no earlier one could be extended. On failure texture and uv
// are left as they were.
bool UiMesh::ShareWhite(uint32_t& texture, Vec2& uv) const
{
    if (texture != 0 || _out->Commands.empty())
        return false;
    float u = 0.0f, v = 0.0f;
    if (!CpuTexture::WhiteUvFor(_out->Commands.back().Texture, u, v))
        return false;
    texture = _out->Commands.back().Texture;
    uv = Vec2(u, v);
    return true;
}

void UiMesh::Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Vec4 color, uint32_t texture)
{
    // All corners get the same white texel, so the vertex colour alone shows.
    if (Vec2 white; ShareWhite(texture, white))
        uvMin = uvMax = white;
    color.a *= _alpha;
    if (color.a <= 0.0f)
        return;
    const Vec2 p0 = _toScreen.Apply(min), p1 = _toScreen.Apply({max.x, min.y});
    const Vec2 p2 = _toScreen.Apply(max), p3 = _toScreen.Apply({min.x, max.y});
    if (_clip) {
        // Shapes wholly outside the clip (scrolled-away list rows) are not sent at all.
        Vec2 lo = glm::min(glm::min(p0, p1), glm::min(p2, p3)), hi = glm::max(glm::max(p0, p1), glm::max(p2, p3));
        // Tests the bounding box of the mapped corners, so a rotated quad may pass although it
        // misses the clip; merely touching an edge counts as outside.
        if (hi.x <= _clip->Min.x || hi.y <= _clip->Min.y || lo.x >= _clip->Max.x || lo.y >= _clip->Max.y)
            return;
    }
    uint32_t packed = PackRgba8(color);
    auto base = static_cast<uint32_t>(_out->Vertices.size());
    _out->Vertices.push_back({p0, uvMin, packed});
    _out->Vertices.push_back({p1, {uvMax.x, uvMin.y}, packed});
    _out->Vertices.push_back({p2, uvMax, packed});
    _out->Vertices.push_back({p3, {uvMin.x, uvMax.y}, packed});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        _out->Indices.push_back(base + i);
    Command(texture, 6);
}

void UiMesh::Fan(const Vec2* points, const Vec2* uvs, int count, Vec4 color, uint32_t texture)
{
    Vec2 white;
    const bool shared = ShareWhite(texture, white);
    color.a *= _alpha;
    if (count < 3 || color.a <= 0.0f)
        return;
    uint32_t packed = PackRgba8(color);
    auto base = static_cast<uint32_t>(_out->Vertices.size());
    for (int i = 0; i < count; ++i)
        _out->Vertices.push_back({_toScreen.Apply(points[i]), shared ? white : uvs[i], packed});
    // A fan of 5 points gives triangles 0-1-2, 0-2-3 and 0-3-4: (5 - 2) * 3 = 9 indices.
    for (int i = 1; i + 1 < count; ++i) {
        _out->Indices.push_back(base);
        _out->Indices.push_back(base + static_cast<uint32_t>(i));
        _out->Indices.push_back(base + static_cast<uint32_t>(i + 1));
    }
    Command(texture, static_cast<uint32_t>((count - 2) * 3));
}

void UiMesh::RoundedBox(Vec2 min, Vec2 max, float radius, Vec4 color, bool soft)
{
    if (max.x <= min.x || max.y <= min.y || color.a * _alpha <= 0.0f)
        return;
    const float r = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    uint32_t texture = _out->Commands.empty() ? 0 : _out->Commands.back().Texture;
    Vec2 origin(0.0f), texSize(0.0f);
    // The masks may sit inside a larger texture, hence origin; in the atlas itself they start at
    // zero.
    if (texture == 0 || !CpuTexture::ShapeBlockFor(texture, origin, texSize)) {
        CpuTexture& atlas = UiShapes::Atlas();
        texture = atlas.Flush();
        origin = Vec2(0.0f);
        texSize = Vec2(static_cast<float>(atlas.Width()), static_cast<float>(atlas.Height()));
    }
    // Pixels on screen decide the mask's size class: the edge stays about a pixel soft.
    const float screenScale = std::sqrt(std::abs(_toScreen.Determinant()));
    // The root of the determinant is the average scale: doubling both axes gives 4, so 2.
    const UiShapes::Tile& tile = soft ? UiShapes::SoftTile() : UiShapes::CrispTile(r * screenScale);
    const float k = r / tile.Radius; // canvas units per mask texel
    // The mask can extend past its radius. With r 8, tile radius 16 and Half 20, k is 0.5 and
    // reach 10, so drawing starts 2 units outside min.
    const float reach = static_cast<float>(tile.Half) * k;
    const Vec2 t0 = (origin + Vec2(static_cast<float>(tile.X), static_cast<float>(tile.Y))) / texSize;
    const Vec2 tc = (origin + Vec2(static_cast<float>(tile.X + tile.Half), static_cast<float>(tile.Y + tile.Half))) / texSize;
    const Vec2 t1 = (origin + Vec2(static_cast<float>(tile.X + 2 * tile.Half), static_cast<float>(tile.Y + 2 * tile.Half))) / texSize;
    // Three columns and rows: the outer corner reach, the straight middle, the far reach.
    const float xs[4] = {min.x + r - reach, min.x + r, max.x - r, max.x - r + reach};
    const float ys[4] = {min.y + r - reach, min.y + r, max.y - r, max.y - r + reach};
    // The middle column repeats the tile's centre coordinate, stretching that one point instead of
    // the rounded edge.
    const float us[4] = {t0.x, tc.x, tc.x, t1.x};
    const float vs[4] = {t0.y, tc.y, tc.y, t1.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // With r at half the width the middle column has no width; with r 0 only the middle
            // cell is left.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row])
                continue;
            Quad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, color,
                 texture);
        }
}

} // namespace zk
