/*
 * Turns points into one cubic per segment plus a running table of arc length, then answers queries
 * by distance. In Build the points, mirrored ends and cubics have to be ready before speeds are
 * sampled. A query goes through Locate, which turns a distance into a segment and parameter, then
 * through Evaluate or Derivative. With fewer than two points there are no segments, and queries
 * give the lone point or zero, and a zero direction.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace zk {

void CatmullRomPath::Build(std::span<const Vec3> points, bool closed, int resolution)
{
    _points.assign(points.begin(), points.end());
    // Closing takes at least three points; with two the path stays open.
    _closed = closed && _points.size() > 2;
    _resolution = std::max(1, resolution);
    _cumulative.clear();
    if (_points.empty())
        return;
    if (_points.size() > 1) {
        // Mirrors the neighbour through the end point: for points at 1 and 3 on an axis, the
        // control before the first is 2*1 - 3 = -1.
        _before = 2.0f * _points[0] - _points[1];
        _after = 2.0f * _points.back() - _points[_points.size() - 2];
    }
    const size_t segments = SegmentCount();
    _cubic.resize(segments * 4);
    for (size_t seg = 0; seg < segments; ++seg)
        BuildSegment(seg);
    // Arc length by Simpson's rule over each sample step.
    const float h = 1.0f / static_cast<float>(_resolution);
    auto speed = [this](size_t seg, float u) { return glm::length(Derivative(seg, u)); };
    _cumulative.push_back(0.0f);
    float total = 0.0f;
    for (size_t seg = 0; seg < segments; ++seg)
        for (int i = 0; i < _resolution; ++i) {
            float u0 = static_cast<float>(i) * h;
            float u1 = static_cast<float>(i + 1) * h;
            // Weights 1, 4, 1 on the speed at the start, middle and end of the step approximate
            // its length. The total runs on across segments, so entry seg * _resolution is the
            // distance at which that segment begins.
            total += h / 6.0f * (speed(seg, u0) + 4.0f * speed(seg, 0.5f * (u0 + u1)) + speed(seg, u1));
            _cumulative.push_back(total);
        }
}

size_t CatmullRomPath::SegmentCount() const
{
    if (_points.size() < 2)
        return 0;
    return _closed ? _points.size() : _points.size() - 1;
}

const Vec3& CatmullRomPath::Control(std::ptrdiff_t index) const
{
    const auto n = static_cast<std::ptrdiff_t>(_points.size());
    // The remainder of a negative index is not positive in C++, hence the added n: with 4 points,
    // index -1 becomes 3.
    if (_closed)
        return _points[static_cast<size_t>(((index % n) + n) % n)];
    // BuildSegment asks for indices from -1 to n, so one mirrored point at each open end is
    // enough.
    if (index < 0)
        return _before;
    if (index >= n)
        return _after;
    return _points[static_cast<size_t>(index)];
}

void CatmullRomPath::BuildSegment(size_t segment)
{
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const Vec3& p0 = Control(i - 1);
    const Vec3& p1 = Control(i);
    const Vec3& p2 = Control(i + 1);
    const Vec3& p3 = Control(i + 2);
    // Knot intervals: sqrt of the distance; coincident points fall back to
    // their neighbour's interval.
    float dt0 = std::sqrt(glm::length(p1 - p0));
    float dt1 = std::sqrt(glm::length(p2 - p1));
    float dt2 = std::sqrt(glm::length(p3 - p2));
    // The middle interval is settled first because the other two borrow it. Left at zero, an
    // interval would be a divisor in the tangents below.
    if (dt1 < 1e-4f)
        dt1 = 1.0f;
    if (dt0 < 1e-4f)
        dt0 = dt1;
    if (dt2 < 1e-4f)
        dt2 = dt1;
    // Tangents at p1 and p2 over the unit parameter of this segment.
    Vec3 m1 = ((p1 - p0) / dt0 - (p2 - p0) / (dt0 + dt1) + (p2 - p1) / dt1) * dt1;
    // The factor dt1 converts from knot spacing to u. With equal intervals this tangent reduces to
    // (p3 - p1) / 2.
    Vec3 m2 = ((p2 - p1) / dt1 - (p3 - p1) / (dt1 + dt2) + (p3 - p2) / dt2) * dt1;
    Vec3* c = &_cubic[segment * 4];
    c[0] = 2.0f * p1 - 2.0f * p2 + m1 + m2;
    c[1] = -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2;
    c[2] = m1;
    c[3] = p1;
}

Vec3 CatmullRomPath::Evaluate(size_t segment, float u) const
{
    if (_points.size() < 2)
        return _points.empty() ? Vec3(0.0f) : _points[0];
    // The segment is not range-checked; it must be below SegmentCount().
    const Vec3* c = &_cubic[segment * 4];
    return ((c[0] * u + c[1]) * u + c[2]) * u + c[3];
}

Vec3 CatmullRomPath::Derivative(size_t segment, float u) const
{
    if (_points.size() < 2)
        return Vec3(0.0f);
    const Vec3* c = &_cubic[segment * 4];
    return (3.0f * c[0] * u + 2.0f * c[1]) * u + c[2];
}

CatmullRomPath::Location CatmullRomPath::Locate(float distance) const
{
    const float length = Length();
    // The negated test sends a NaN distance to the start as well.
    if (!(distance > 0.0f) || _cumulative.size() < 2)
        return {0, 0.0f};
    const size_t last = _cumulative.size() - 1;
    if (distance >= length)
        return {SegmentCount() - 1, 1.0f};
    // First sample at or beyond `distance`; the step is [k-1, k].
    auto it = std::lower_bound(_cumulative.begin(), _cumulative.end(), distance);
    size_t k = std::clamp<size_t>(static_cast<size_t>(it - _cumulative.begin()), 1, last);
    const float a = _cumulative[k - 1];
    const float b = _cumulative[k];
    const float span = b - a;
    const float h = 1.0f / static_cast<float>(_resolution);
    const auto res = static_cast<size_t>(_resolution);
    // With _resolution 10, k = 13 means step 12: segment 1, starting at u0 = (12 - 10) * 0.1 =
    // 0.2.
    const size_t segment = std::min((k - 1) / res, SegmentCount() - 1);
    const float u0 = static_cast<float>((k - 1) - segment * res) * h;
    float u = u0;
    if (span > 0.0f) {
        // Linear guess inside the sample, then Newton steps on the arc length
        // so that the speed stays even where the curve bends hard.
        const float want = distance - a;
        u = u0 + h * want / span;
        const float v0 = glm::length(Derivative(segment, u0));
        for (int i = 0; i < 2; ++i) {
            const float v = glm::length(Derivative(segment, u));
            if (v <= 1e-6f)
                break;
            const float vm = glm::length(Derivative(segment, 0.5f * (u0 + u)));
            const float arc = (u - u0) / 6.0f * (v0 + 4.0f * vm + v);
            // Arc length grows with u at the rate of the speed, so error over speed is the Newton
            // correction. The clamp keeps the result inside the step found in the table.
            u = std::clamp(u - (arc - want) / v, u0, u0 + h);
        }
    }
    return {segment, std::clamp(u, 0.0f, 1.0f)};
}

Vec3 CatmullRomPath::PointAtDistance(float distance) const
{
    if (_points.size() < 2)
        return _points.empty() ? Vec3(0.0f) : _points[0];
    Location l = Locate(distance);
    return Evaluate(l.Segment, l.U);
}

void CatmullRomPath::Sample(float distance, float lookAhead, Vec3& point, Vec3& direction) const
{
    if (_points.size() < 2 || lookAhead > 0.0f) {
        point = PointAtDistance(distance);
        direction = DirectionAtDistance(distance, lookAhead);
        return;
    }
    Location l = Locate(distance);
    point = Evaluate(l.Segment, l.U);
    Vec3 d = Derivative(l.Segment, l.U);
    // A vanishing derivative has no heading; zero is given because normalizing it would produce
    // NaN.
    direction = glm::dot(d, d) > 1e-12f ? glm::normalize(d) : Vec3(0.0f);
}

Vec3 CatmullRomPath::DirectionAtDistance(float distance, float lookAhead) const
{
    if (_points.size() < 2)
        return Vec3(0.0f);
    const float length = Length();
    if (lookAhead > 0.0f && length > 0.0f) {
        float ahead = distance + lookAhead;
        // Wraps over the seam: with length 10, distance 9.5 and a look-ahead of 1, the target is
        // at 0.5.
        if (_closed && ahead > length)
            ahead -= length;
        if (ahead <= length) {
            Vec3 d = PointAtDistance(ahead) - PointAtDistance(distance);
            if (glm::dot(d, d) > 1e-12f)
                return glm::normalize(d);
        } else {
            // Past the end of an open path: keep the heading that led here.
            Vec3 d = PointAtDistance(distance) - PointAtDistance(distance - lookAhead);
            if (glm::dot(d, d) > 1e-12f)
                return glm::normalize(d);
        }
    }
    // The tangent serves when there is no look-ahead, or when the two points compared above nearly
    // coincide.
    Location l = Locate(distance);
    Vec3 d = Derivative(l.Segment, l.U);
    return glm::dot(d, d) > 1e-12f ? glm::normalize(d) : Vec3(0.0f);
}

} // namespace zk
