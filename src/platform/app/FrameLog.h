#pragma once
// Per-frame figures of a windowed run (draw calls, triangles, frame time),
// kept so that a run report or a benchmark can give medians and extremes.
// Room for ten minutes at 60 fps is taken up front; longer runs grow it.

#include "platform/render/RenderStats.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk {

struct FrameSummary {
    size_t Frames = 0;
    int DrawCallsMedian = 0, DrawCallsMax = 0;
    int64_t TrianglesMedian = 0, TrianglesMax = 0;
    double FrameMsMedian = 0.0, FrameMsP90 = 0.0;
};

class FrameLog {
public:
    FrameLog();
    // One drawn frame: what the renderer counted and how long the frame took.
    void Add(const RenderStats& stats, double frameSeconds);
    size_t Frames() const { return _draws.size(); }
    void Clear();
    // Percentiles by nearest rank (the median of 1, 2, 3, 4 is 2). All zero when empty.
    FrameSummary Summarise() const;

private:
    std::vector<int> _draws;
    std::vector<int64_t> _triangles;
    std::vector<double> _frameMs;
};

} // namespace zk
