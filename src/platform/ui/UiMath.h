#pragma once
// Small 2D helpers of the UI: an affine map from a rectangle's local space to
// window pixels, rectangles and colours written as in design tools.

#include "platform/core/Math.h"

#include <cstdint>

namespace zk {

// Local space of a UI rectangle: origin at its top-left corner, x right, y down,
// in canvas units (reference pixels).
struct Affine2 {
    // Columns: X axis, Y axis, translation.
    Vec2 X{1.0f, 0.0f};
    Vec2 Y{0.0f, 1.0f};
    Vec2 T{0.0f, 0.0f};

    Vec2 Apply(Vec2 p) const { return X * p.x + Y * p.y + T; }
    Vec2 ApplyVector(Vec2 v) const { return X * v.x + Y * v.y; }
    Affine2 operator*(const Affine2& o) const
    {
        return {ApplyVector(o.X), ApplyVector(o.Y), Apply(o.T)};
    }
    float Determinant() const { return X.x * Y.y - Y.x * X.y; }
    // Identity-like zero map when the matrix cannot be inverted (scale 0).
    bool Invert(Affine2& out) const
    {
        float det = Determinant();
        if (std::abs(det) < 1e-12f)
            return false;
        float inv = 1.0f / det;
        out.X = Vec2(Y.y, -X.y) * inv;
        out.Y = Vec2(-Y.x, X.x) * inv;
        out.T = -(out.X * T.x + out.Y * T.y);
        return true;
    }
    static Affine2 Translation(Vec2 t) { return {{1.0f, 0.0f}, {0.0f, 1.0f}, t}; }
    static Affine2 Scale(Vec2 s) { return {{s.x, 0.0f}, {0.0f, s.y}, {0.0f, 0.0f}}; }
    // Clockwise on screen for positive degrees (y points down).
    static Affine2 Rotation(float degrees)
    {
        float r = glm::radians(degrees);
        float c = std::cos(r), s = std::sin(r);
        return {{c, s}, {-s, c}, {0.0f, 0.0f}};
    }
};

struct UiRect {
    Vec2 Min{0.0f};
    Vec2 Max{0.0f};
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.y >= Min.y && p.x <= Max.x && p.y <= Max.y; }
    bool Empty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    UiRect Intersect(const UiRect& o) const
    {
        UiRect r{glm::max(Min, o.Min), glm::max(glm::min(Max, o.Max), glm::max(Min, o.Min))};
        return r;
    }
};

// 0xRRGGBB or 0xRRGGBBAA written as in design tools.
inline Vec4 ColorFromRgb(uint32_t rgb, float alpha = 1.0f)
{
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

} // namespace zk
