#pragma once
// Easing curves: map the linear progress of a tween (0..1) to the progress of
// its value. Every curve starts at 0 and ends at 1; Back and Elastic overshoot
// on the way.

#include <cstdint>

namespace zk {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve a tween uses when none is set.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// `t` is clamped to 0..1.
float EaseValue(Ease ease, float t);

} // namespace zk
