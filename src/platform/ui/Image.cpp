/*
 * Turns an image's settings into shapes in a UiMesh. Populate first settles the rectangle, texture
 * and UV range, then takes one of three paths: a rounded box when there is no sprite, a quad for a
 * whole or horizontal fill, or a fan of triangles for a radial one. The fill amount is kept within
 * 0 to 1, and the partial fills add nothing at 0.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace zk {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Populate(UiMesh& mesh, Vec2 size)
{
    Vec2 min(0.0f), max = size;
    Vec2 uvMin(0.0f), uvMax(1.0f);
    uint32_t texture = 0;
    if (SpritePicture) {
        uvMin = SpritePicture->UvMin();
        uvMax = SpritePicture->UvMax();
        texture = SpritePicture->TextureId();
        Vec2 px = SpritePicture->PixelSize();
        // Fits the sprite inside the rectangle and centres it; the size checks avoid dividing by
        // zero. A 50x50 sprite in 200x100 gets scale min(4, 2) = 2, is shown at 100x100 and runs
        // from (50, 0) to (150, 100).
        if (PreserveAspect && px.x > 0.0f && px.y > 0.0f && size.x > 0.0f && size.y > 0.0f) {
            float scale = std::min(size.x / px.x, size.y / px.y);
            Vec2 shown = px * scale;
            min = (size - shown) * 0.5f;
            max = min + shown;
        }
    }
    // A sprite or a radial fill takes precedence over the box style and goes to the switch below.
    if (!SpritePicture && Fill != FillMethod::Radial360 && Box.Rounded()) {
        if (Fill == FillMethod::Horizontal) {
            if (_fillAmount <= 0.0f)
                return;
            const float w = (max.x - min.x) * _fillAmount;
            if (FillFromEnd)
                min.x = max.x - w;
            else
                max.x = min.x + w;
        }
        PopulateBox(mesh, min, max);
        return;
    }
    switch (Fill) {
    case FillMethod::None:
        mesh.Quad(min, max, uvMin, uvMax, Color, texture);
        break;
    case FillMethod::Horizontal: {
        if (_fillAmount <= 0.0f)
            return;
        float w = (max.x - min.x) * _fillAmount;
        // The UV range is cut by the same share as the width, so a bar uncovers its picture
        // instead of squeezing it.
        float uw = (uvMax.x - uvMin.x) * _fillAmount;
        if (FillFromEnd)
            mesh.Quad({max.x - w, min.y}, max, {uvMax.x - uw, uvMin.y}, uvMax, Color, texture);
        else
            mesh.Quad(min, {min.x + w, max.y}, uvMin, {uvMin.x + uw, uvMax.y}, Color, texture);
        break;
    }
    case FillMethod::Radial360:
        PopulateRadial(mesh, min, max, uvMin, uvMax, texture);
        break;
    }
}

void Image::PopulateBox(UiMesh& mesh, Vec2 min, Vec2 max)
{
    // A translucent fill lets the border layer beneath tint it a little; the
    // game's panels are near opaque.
    const float radius = std::min(Box.Radius, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    // Drawn first to lie beneath the box. The radius grows with the spread, which keeps the
    // corners concentric, and the alpha follows Color so that both fade together.
    if (Box.ShadowSize > 0.0f && Box.ShadowColor.a > 0.0f) {
        Vec4 shadow = Box.ShadowColor;
        shadow.a *= Color.a;
        const Vec2 spread(Box.ShadowSize);
        mesh.RoundedBox(min - spread + Box.ShadowOffset, max + spread + Box.ShadowOffset, radius + Box.ShadowSize, shadow,
                        true);
    }
    const float border = std::min(Box.BorderWidth, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    if (border > 0.0f && Box.BorderColor.a > 0.0f) {
        Vec4 edge = Box.BorderColor;
        edge.a *= Color.a;
        mesh.RoundedBox(min, max, radius, edge, false);
        // The fill covers all but a rim of the border box. Its radius shrinks by the border, 12
        // with a border of 3 giving 9, and stops at 0 for thick borders.
        mesh.RoundedBox(min + Vec2(border), max - Vec2(border), std::max(radius - border, 0.0f), Color, false);
        return;
    }
    mesh.RoundedBox(min, max, radius, Color, false);
}

void Image::PopulateRadial(UiMesh& mesh, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, uint32_t texture)
{
    if (_fillAmount <= 0.0f)
        return;
    if (_fillAmount >= 1.0f) {
        mesh.Quad(min, max, uvMin, uvMax, Color, texture);
        return;
    }
    const Vec2 center = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    if (half.x <= 0.0f || half.y <= 0.0f)
        return;
    const float sweep = _fillAmount * 2.0f * glm::pi<float>();
    const float dir = FillFromEnd ? -1.0f : 1.0f;
    // Angle clockwise from the top (y down); the ray from the centre meets the rectangle's edge.
    auto edge = [&](float a) {
        Vec2 d(std::sin(a * dir), -std::cos(a * dir));
        // Distance to whichever side the ray meets first. A ray nearly parallel to a side gets a
        // huge distance there, so the other side wins without a division by zero.
        float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f,
                           std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f);
        return center + d * t;
    };
    // Corners, in sweep order from the top edge's middle.
    const float c = std::atan2(half.x, half.y);
    // For half sizes 100 and 50, c is about 63 degrees and the corners lie at 63, 117, 243 and
    // 297. A fill of 0.5 sweeps 180, so the fan holds the centre, the top, two corners and the
    // bottom: five points. The most is seven, within the arrays' eight.
    const float corners[4] = {c, glm::pi<float>() - c, glm::pi<float>() + c, 2.0f * glm::pi<float>() - c};
    Vec2 points[8];
    int n = 0;
    points[n++] = center;
    points[n++] = edge(0.0f);
    for (float corner : corners)
        if (corner < sweep)
            points[n++] = edge(corner);
    points[n++] = edge(sweep);
    Vec2 uvs[8];
    for (int i = 0; i < n; ++i) {
        // UVs follow each point's place in the full rectangle, so the picture stays still while
        // the dial turns.
        Vec2 f = (points[i] - min) / (max - min);
        uvs[i] = uvMin + (uvMax - uvMin) * f;
    }
    mesh.Fan(points, uvs, n, Color, texture);
}

} // namespace zk
