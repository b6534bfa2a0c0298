/*
 * Holds keyframes ordered by time and interpolates between two neighbours. The constructors sort
 * and AddKey inserts in place, so Evaluate can rely on that order for its binary search.
 * EvaluateNormalized only converts a 0..1 position to a time and hands it to Evaluate.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>

namespace zk {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1)
{
    // Equal times give slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1)
{
    return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

void AnimationCurve::Sort()
{
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

void AnimationCurve::AddKey(Keyframe key)
{
    // Searching past equal times puts the new key after them, in line with the stable sort.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), key.Time,
                               [](float t, const Keyframe& k) { return t < k.Time; });
    _keys.insert(it, key);
}

void AnimationCurve::Assign(const AnimationCurve& other)
{
    if (this != &other)
        _keys.assign(other._keys.begin(), other._keys.end());
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0.0f;
    // Negated so that a NaN time stops here too; the search below would return end() for it, which
    // is then dereferenced.
    if (!(time > _keys.front().Time))
        return _keys.front().Value;
    if (time >= _keys.back().Time)
        return _keys.back().Value;
    // First key strictly after `time`; the segment is [hi-1, hi].
    auto hi = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& a = *(hi - 1);
    const Keyframe& b = *hi;
    float dt = b.Time - a.Time;
    if (dt <= 0.0f)
        return b.Value;
    float s = (time - a.Time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. From (0, 0) to (2,
    // 4) with slopes of 2, time 1 gives 0.125*2*2 + 0.5*4 - 0.125*2*2 = 2.
    return h00 * a.Value + h10 * dt * a.OutTangent + h01 * b.Value + h11 * dt * b.InTangent;
}

float AnimationCurve::EvaluateNormalized(float t) const
{
    if (_keys.empty())
        return 0.0f;
    float t0 = _keys.front().Time;
    float t1 = _keys.back().Time;
    return Evaluate(t0 + (t1 - t0) * t);
}

} // namespace zk
