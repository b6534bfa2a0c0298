/*
 * Maps tween progress to eased progress. EaseValue settles both ends itself and picks a formula
 * for the values in between. The power, Expo, Circ and Back curves are written in their In form,
 * Elastic and Bounce in their Out form. Out turns an In curve around, and InOut joins two
 * half-size copies of one.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace zk {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;        // about 10% overshoot
// InOut halves the dip of the curve it wraps, so a larger factor is needed there: this one dips by
// about 0.2, which halved is again about 0.1.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;   // fraction of the tween per oscillation

float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // Four parabolas share the steepness n. As n equals d*d, they meet at height 1: the first
    // gives n * (1/d)^2 = 1 at t = 1/d, and the second starts from n * (0.5/d)^2 + 0.75 = 1.
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t)
{
    // Makes the ends exact; the formula alone would give about 1.0005 at t = 1.
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float c = 2.0f * kPi / kElasticPeriod;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - kElasticPeriod / 4.0f) * c) + 1.0f;
}

float InElastic(float t) { return 1.0f - OutElastic(1.0f - t); }

float InOut(float (*in)(float), float t)
{
    // The halves meet at 0.5 because in(1) is 1. InQuad at t = 0.75 gives 1 - 0.5 * 0.5^2 = 0.875.
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

float InSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float InBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float InBackInOut(float t) { return t * t * ((kBackInOut + 1.0f) * t - kBackInOut); }
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Reverses both time and value: InQuad at 0.25 becomes 1 - 0.75^2 = 0.4375.
float Out(float (*in)(float), float t) { return 1.0f - in(1.0f - t); }

} // namespace

float EaseValue(Ease ease, float t)
{
    if (!(t > 0.0f))
        return 0.0f; // also catches NaN
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    // Equals Out(InSine, t), since cos((1 - t) * pi/2) is sin(t * pi/2).
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(kPi * t));
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return Out(InQuad, t);
    case Ease::InOutQuad: return InOut(InQuad, t);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return Out(InCubic, t);
    case Ease::InOutCubic: return InOut(InCubic, t);
    case Ease::InQuart: return InQuart(t);
    case Ease::OutQuart: return Out(InQuart, t);
    case Ease::InOutQuart: return InOut(InQuart, t);
    case Ease::InQuint: return InQuint(t);
    case Ease::OutQuint: return Out(InQuint, t);
    case Ease::InOutQuint: return InOut(InQuint, t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return Out(InExpo, t);
    case Ease::InOutExpo: return InOut(InExpo, t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return Out(InCirc, t);
    case Ease::InOutCirc: return InOut(InCirc, t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(InBack, t);
    case Ease::InOutBack: return InOut(InBackInOut, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(InBounce, t);
    }
    // Reached only by a value that is none of the enumerators, which is then eased linearly.
    return t;
}

} // namespace zk
