#pragma once
// A curve drawn through keyframes, each with its own in and out tangent
// (cubic Hermite between neighbours), as scene data describes easing curves.
// Before the first key and after the last the curve holds the end values.

#include <initializer_list>
#include <vector>

namespace zk {

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;  // slope arriving at the key
    float OutTangent = 0.0f; // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys at the same time keep their order.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // An empty curve is 0 everywhere.
    float Evaluate(float time) const;
    // Evaluates with `t` in 0..1 spread over the curve's own time span, so a
    // curve keyed on any span can ease a tween.
    float EvaluateNormalized(float t) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    void AddKey(Keyframe key);
    // Replaces the keys, keeping this curve's storage when it is big enough.
    void Assign(const AnimationCurve& other);

private:
    void Sort();
    std::vector<Keyframe> _keys;
};

} // namespace zk
