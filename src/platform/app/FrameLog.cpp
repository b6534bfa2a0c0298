/*
 * Keeps one entry per drawn frame in three parallel vectors, which Add extends together and Clear
 * empties together, so an index means the same frame in each. Summarise works on copies because
 * Rank reorders what it is given.
 */
#include "platform/app/FrameLog.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

constexpr size_t ReservedFrames = 10 * 60 * 60;

// Nearest-rank percentile of `values` (sorted in place); `p` in (0, 1].
template <class T>
T Rank(std::vector<T>& values, double p)
{
    const size_t n = values.size();
    // With 4 values and p 0.5, k is 2, so index 1, the second smallest, is returned. The values
    // must not be empty, since the clamp needs n to be at least 1; Summarise returns early for
    // that.
    size_t k = size_t(std::ceil(p * double(n)));
    k = std::clamp<size_t>(k, 1, n) - 1;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(k), values.end());
    return values[k];
}

} // namespace

FrameLog::FrameLog()
{
    _draws.reserve(ReservedFrames);
    _triangles.reserve(ReservedFrames);
    _frameMs.reserve(ReservedFrames);
}

void FrameLog::Add(const RenderStats& stats, double frameSeconds)
{
    _draws.push_back(stats.DrawCalls);
    _triangles.push_back(stats.Triangles);
    _frameMs.push_back(frameSeconds * 1000.0);
}

void FrameLog::Clear()
{
    _draws.clear();
    _triangles.clear();
    _frameMs.clear();
}

FrameSummary FrameLog::Summarise() const
{
    FrameSummary s;
    s.Frames = _draws.size();
    if (s.Frames == 0)
        return s;
    std::vector<int> draws = _draws;
    std::vector<int64_t> tris = _triangles;
    std::vector<double> ms = _frameMs;
    s.DrawCallsMax = *std::max_element(draws.begin(), draws.end());
    s.TrianglesMax = *std::max_element(tris.begin(), tris.end());
    s.DrawCallsMedian = Rank(draws, 0.5);
    s.TrianglesMedian = Rank(tris, 0.5);
    s.FrameMsMedian = Rank(ms, 0.5);
    s.FrameMsP90 = Rank(ms, 0.9);
    return s;
}

} // namespace zk
