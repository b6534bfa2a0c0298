/*
 * Keeps the surface size and insets in shared static state, correcting values as they are stored
 * so that the getters can return them as they stand.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace zk {

void Screen::Set(Vec2 pixels, float dpiScale)
{
    _size = glm::max(pixels, Vec2(1.0f));
    _dpiScale = dpiScale > 0.0f ? dpiScale : 1.0f;
}

SafeInsets Screen::SafeArea(Vec2 pixels)
{
    if (_safe)
        return *_safe;
    if (pixels.y <= 0.0f || pixels.x < 2.0f * pixels.y)
        return {};
    // A 2400 by 1080 surface is 2.22:1, so 132 pixels stay free at left and right.
    const float strip = pixels.x * NotchShare;
    return {strip, 0.0f, strip, 0.0f};
}

void Screen::SetSafeArea(std::optional<SafeInsets> insets)
{
    if (insets) {
        insets->Left = std::max(insets->Left, 0.0f);
        insets->Top = std::max(insets->Top, 0.0f);
        insets->Right = std::max(insets->Right, 0.0f);
        insets->Bottom = std::max(insets->Bottom, 0.0f);
    }
    _safe = insets;
}

} // namespace zk
