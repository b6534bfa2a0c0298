#pragma once
// What a Graphic draws with: shapes in its rectangle's local space, mapped to
// window pixels and appended to the frame's draw list. Consecutive shapes with
// the same texture and clip share one draw command.

#include "platform/render/UiDrawList.h"
#include "platform/ui/UiMath.h"

#include <optional>

namespace zk {

class UiMesh {
public:
    void Begin(UiDrawList& out) { _out = &out; }
    // Set by the UI system before each Graphic draws.
    void SetState(const Affine2& toScreen, float alpha, const std::optional<UiRect>& clip, float pixelScale)
    {
        _toScreen = toScreen;
        _alpha = alpha;
        _clip = clip;
        _pixelScale = pixelScale;
    }
    // Window pixels per canvas unit: text is rasterised at this scale.
    float PixelScale() const { return _pixelScale; }

    void Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Vec4 color, uint32_t texture);
    // A convex polygon given as a fan around points[0].
    void Fan(const Vec2* points, const Vec2* uvs, int count, Vec4 color, uint32_t texture);
    // A rounded rectangle (radius clamped to half the shorter side), nine quads
    // from the masks of UiShapes: crisp, or soft for a shadow that fades from
    // the corners' centres to the rim. It joins the previous draw call when
    // that texture holds the masks (a font page), else uses the masks' atlas.
    void RoundedBox(Vec2 min, Vec2 max, float radius, Vec4 color, bool soft);

private:
    // Plain-colour shapes (texture 0) join the previous draw call when its
    // texture has a white texel.
    bool ShareWhite(uint32_t& texture, Vec2& uv) const;
    void Command(uint32_t texture, uint32_t indexCount);

    UiDrawList* _out = nullptr;
    Affine2 _toScreen;
    float _alpha = 1.0f;
    std::optional<UiRect> _clip;
    float _pixelScale = 1.0f;
};

} // namespace zk
