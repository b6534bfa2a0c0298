#include "platform/tween/CatmullRomPath.h"

#include <algorithm>

namespace zk {

void CatmullRomPath::Build(std::span<const Vec3> points, bool closed, int resolution)
{
    _points.assign(points.begin(), points.end());
    _closed = closed && _points.size() > 2;
    _resolution = std::max(1, resolution);
    _cumulative.clear();
    if (_points.empty())
        return;
    if (_points.size() > 1) {
        _before = 2.0f * _points[0] - _points[1];
        _after = 2.0f * _points.back() - _points[_points.size() - 2];
    }
    _cumulative.push_back(0.0f);
    const size_t segments = SegmentCount();
    float total = 0.0f;
    Vec3 prev = _points[0];
    for (size_t s = 0; s < segments; ++s)
        for (int i = 1; i <= _resolution; ++i) {
            Vec3 p = Evaluate(s, static_cast<float>(i) / static_cast<float>(_resolution));
            total += glm::length(p - prev);
            _cumulative.push_back(total);
            prev = p;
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
    if (_closed)
        return _points[static_cast<size_t>(((index % n) + n) % n)];
    if (index < 0)
        return _before;
    if (index >= n)
        return _after;
    return _points[static_cast<size_t>(index)];
}

Vec3 CatmullRomPath::Evaluate(size_t segment, float u) const
{
    if (_points.size() < 2)
        return _points.empty() ? Vec3(0.0f) : _points[0];
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const Vec3& p0 = Control(i - 1);
    const Vec3& p1 = Control(i);
    const Vec3& p2 = Control(i + 1);
    const Vec3& p3 = Control(i + 2);
    float u2 = u * u;
    float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vec3 CatmullRomPath::Derivative(size_t segment, float u) const
{
    if (_points.size() < 2)
        return Vec3(0.0f);
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const Vec3& p0 = Control(i - 1);
    const Vec3& p1 = Control(i);
    const Vec3& p2 = Control(i + 1);
    const Vec3& p3 = Control(i + 2);
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u);
}

CatmullRomPath::Location CatmullRomPath::Locate(float distance) const
{
    const float length = Length();
    if (!(distance > 0.0f) || _cumulative.size() < 2)
        return {0, 0.0f};
    const size_t last = _cumulative.size() - 1;
    if (distance >= length)
        return {SegmentCount() - 1, 1.0f};
    // First sample at or beyond `distance`; the step is [k-1, k].
    auto it = std::lower_bound(_cumulative.begin(), _cumulative.end(), distance);
    size_t k = std::clamp<size_t>(static_cast<size_t>(it - _cumulative.begin()), 1, last);
    float a = _cumulative[k - 1];
    float b = _cumulative[k];
    float f = b > a ? (distance - a) / (b - a) : 0.0f;
    float sample = static_cast<float>(k - 1) + f;
    const auto res = static_cast<size_t>(_resolution);
    size_t segment = std::min((k - 1) / res, SegmentCount() - 1);
    float u = (sample - static_cast<float>(segment * res)) / static_cast<float>(_resolution);
    return {segment, std::clamp(u, 0.0f, 1.0f)};
}

Vec3 CatmullRomPath::PointAtDistance(float distance) const
{
    if (_points.size() < 2)
        return _points.empty() ? Vec3(0.0f) : _points[0];
    Location l = Locate(distance);
    return Evaluate(l.Segment, l.U);
}

Vec3 CatmullRomPath::DirectionAtDistance(float distance, float lookAhead) const
{
    if (_points.size() < 2)
        return Vec3(0.0f);
    const float length = Length();
    if (lookAhead > 0.0f && length > 0.0f) {
        float ahead = distance + lookAhead;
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
    Location l = Locate(distance);
    Vec3 d = Derivative(l.Segment, l.U);
    return glm::dot(d, d) > 1e-12f ? glm::normalize(d) : Vec3(0.0f);
}

} // namespace zk
