#pragma once
// A Catmull-Rom spline through a list of points, with an arc-length table so
// that it can be walked at constant speed. The knots are spaced by the square
// root of the distance between points (the centripetal form), which never
// makes cusps or loops where points are unevenly spaced, so a traveller
// facing along the path never flips. Open paths extend their end tangents by
// reflection; closed paths join the last point to the first.

#include "platform/core/Math.h"

#include <span>
#include <vector>

namespace zk {

class CatmullRomPath {
public:
    // `resolution` samples per segment build the arc-length table (at least 1).
    // Rebuilding keeps the storage when it is large enough.
    void Build(std::span<const Vec3> points, bool closed = false, int resolution = 10);

    bool Empty() const { return _points.empty(); }
    bool Closed() const { return _closed; }
    size_t SegmentCount() const;
    float Length() const { return _cumulative.empty() ? 0.0f : _cumulative.back(); }

    // The spline itself: segment i runs from point i to point i+1 as u goes 0..1.
    Vec3 Evaluate(size_t segment, float u) const;
    Vec3 Derivative(size_t segment, float u) const;

    // Walks `distance` along the path from its first point (clamped to the path).
    Vec3 PointAtDistance(float distance) const;
    // Direction of travel at `distance`: the tangent, or toward the point
    // `lookAhead` further on when it is positive.
    Vec3 DirectionAtDistance(float distance, float lookAhead = 0.0f) const;
    // Both at once, locating the point on the curve only once when facing
    // along the tangent.
    void Sample(float distance, float lookAhead, Vec3& point, Vec3& direction) const;

private:
    struct Location {
        size_t Segment;
        float U;
    };
    Location Locate(float distance) const;
    const Vec3& Control(std::ptrdiff_t index) const;
    void BuildSegment(size_t segment);

    std::vector<Vec3> _points;
    std::vector<Vec3> _cubic; // per segment a, b, c, d of ((a u + b) u + c) u + d
    std::vector<float> _cumulative; // arc length at each sample, SegmentCount()*_resolution + 1 entries
    Vec3 _before{0.0f};              // reflected control points of an open path
    Vec3 _after{0.0f};
    int _resolution = 10;
    bool _closed = false;
};

} // namespace zk
