#pragma once
// The F3 overlay: frames per second, frame time, draw calls and triangles,
// in the top-left corner above everything else.

#include "platform/render/RenderStats.h"
#include "platform/render/UiDrawList.h"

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
    // Appends the overlay at `scale` window pixels per font pixel.
    void Append(UiDrawList& out, const RenderStats& stats, float scale) const;

private:
    double _accumulated = 0.0;
    int _frames = 0;
    float _fps = 0.0f;
    float _ms = 0.0f;
};

} // namespace zk
