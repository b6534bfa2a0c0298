/*
 * Reduces window size and reference resolution to one scale factor, and registers each canvas with
 * its scene's UiSystem on Awake.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace zk {

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match)
{
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f)
        return 1.0f;
    float m = std::clamp(match, 0.0f, 1.0f);
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    // A 3840x1080 window against 1920x1080 gives logs 1 and 0; at match 0.5 the scale is 2^0.5,
    // about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

float Canvas::ExpandScaleFor(Vec2 screen, Vec2 reference)
{
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f)
        return 1.0f;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

void Canvas::Awake() { gameObject().scene().Service<UiSystem>().Register(*this); }

} // namespace zk
