#pragma once
// The F3 overlay: frames per second, frame time, draw calls and triangles,
// above everything else. It sits at the left edge of the safe area, halfway
// down: the game's corners hold its counters, the pause button and the ad
// banner, while the middle of the left edge stays clear on every screen shape.

#include "platform/render/RenderStats.h"
#include "platform/render/Screen.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/UiMath.h"

#include <string>

namespace zk {

class StatsOverlay {
public:
    // Call once per drawn frame with its real duration.
    void FrameDone(double seconds);
    float Fps() const { return _fps; }
    float FrameMilliseconds() const { return _ms; }

    // The overlay's lines for `stats`.
    std::string Text(const RenderStats& stats) const;
    // Window pixels per font pixel on a `screen` of that many pixels: 2 at
    // 1280x720, more on larger screens, 1 on small or square ones, so the
    // panel stays clear of the screens' centred panels.
    static float ScaleFor(Vec2 screen);
    // Where the overlay's panel lies on a `screen` of that many pixels, at
    // `scale` window pixels per font pixel.
    UiRect Area(const RenderStats& stats, float scale, Vec2 screen, const SafeInsets& safe) const;
    // Appends the overlay there.
    void Append(UiDrawList& out, const RenderStats& stats, float scale, Vec2 screen, const SafeInsets& safe) const;

private:
    double _accumulated = 0.0;
    int _frames = 0;
    float _fps = 0.0f;
    float _ms = 0.0f;
};

} // namespace zk
