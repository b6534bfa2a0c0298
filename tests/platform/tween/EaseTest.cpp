/*
 * Checks the easing functions and the keyed animation curves against values that can be worked out
 * by hand. The easing tests go from rules shared by the whole list of curves, through exact
 * points, to the shape of groups: symmetry, steady rise and overshoot. The curve tests cover cubic
 * interpolation between keys and what happens outside them, with few or unsorted keys. Comparisons
 * use tolerances where float rounding is expected.
 */
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using zk::Ease;
using zk::EaseValue;

// Kept by hand: a curve added to Ease is covered by the shared rules below once it is listed here.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,     Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneAndClampsOutside)
{
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_FLOAT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(EaseValue(e, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(EaseValue(e, 7.0f), 1.0f);
        // NaN fails both t < 0 and t > 1, so a plain clamp can let it through. It has to come out
        // as 0, or it would spread into whatever is being animated.
        EXPECT_FLOAT_EQ(EaseValue(e, NAN), 0.0f);
        // Continuous at the ends: no jump right after 0 or right before 1.
        EXPECT_NEAR(EaseValue(e, 1e-6f), 0.0f, 2e-3f);
        // The tolerance has to allow for curves that are very steep at an end. InCirc is about
        // sqrt(2 * 1e-6) = 0.0014 short of 1 here, and OutCirc is as far above 0 at the other end.
        EXPECT_NEAR(EaseValue(e, 1.0f - 1e-6f), 1.0f, 2e-3f);
    }
}

TEST(EaseTest, KnownValues)
{
    struct Case {
        Ease E;
        float T;
        float Expected;
    };
    // Expected values follow from the formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and
    // InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. The OutBounce rows sit where two arcs meet, at 1
    // / 2.75 and 2 / 2.75, where the value touches 1. InBack is below zero at half time, about
    // -0.088.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 2.0f / 2.75f, 1.0f},
        {Ease::InBack, 0.5f, 0.125f * (2.70158f) - 0.25f * 1.70158f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.E)) + " at " + std::to_string(c.T));
        EXPECT_NEAR(EaseValue(c.E, c.T), c.Expected, 1e-5f);
    }
}

TEST(EaseTest, InOutCurvesAreSymmetricAndPassHalfwayAtHalfTime)
{
    const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                          Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce};
    for (Ease e : inOut) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-5f);
        // The second half is the first turned about the midpoint: InOutQuad gives 0.08 at 0.2 and
        // 0.92 at 0.8, which add up to 1.
        for (float t : {0.1f, 0.2f, 0.37f, 0.45f})
            EXPECT_NEAR(EaseValue(e, t) + EaseValue(e, 1.0f - t), 1.0f, 1e-4f);
    }
}

TEST(EaseTest, PowerCurvesRiseSteadilyWhileBackAndElasticOvershoot)
{
    // Back, elastic and bounce curves are left out because they turn back on the way.
    const Ease monotone[] = {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
                             Ease::InCubic, Ease::OutQuint, Ease::OutExpo, Ease::OutCirc};
    for (Ease e : monotone) {
        SCOPED_TRACE(static_cast<int>(e));
        float prev = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            float v = EaseValue(e, static_cast<float>(i) / 100.0f);
            EXPECT_GE(v, prev);
            EXPECT_LE(v, 1.0f);
            prev = v;
        }
    }
    float maxOutBack = 0.0f, minInBack = 0.0f, maxOutElastic = 0.0f;
    // The extremes lie inside the range, so they are searched for in steps of 0.001. OutBack peaks
    // near t = 0.58 and InBack, its mirror image, dips near 0.42.
    for (int i = 0; i <= 1000; ++i) {
        float t = static_cast<float>(i) / 1000.0f;
        maxOutBack = std::max(maxOutBack, EaseValue(Ease::OutBack, t));
        minInBack = std::min(minInBack, EaseValue(Ease::InBack, t));
        maxOutElastic = std::max(maxOutElastic, EaseValue(Ease::OutElastic, t));
    }
    EXPECT_NEAR(maxOutBack, 1.1f, 0.01f) << "the usual back overshoot is about 10%";
    EXPECT_NEAR(minInBack, -0.1f, 0.01f);
    EXPECT_GT(maxOutElastic, 1.05f);
}

TEST(AnimationCurveTest, HermiteSegmentsHonourValuesAndTangents)
{
    zk::AnimationCurve flat = zk::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    // With flat tangents and s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f); // 3s^2 - 2s^3
    // From (0, 2) to (4, 10) the slope is 8 / 4 = 2, so time 2.5 gives 7. The tangents have to
    // carry that slope, or the line would bend between its keys.
    zk::AnimationCurve line = zk::AnimationCurve::Linear(0.0f, 2.0f, 4.0f, 10.0f);
    for (float t : {0.0f, 1.0f, 2.5f, 4.0f})
        EXPECT_NEAR(line.Evaluate(t), 2.0f + 2.0f * t, 1e-5f);
    // A slope leaving the first key bends the curve above the straight line.
    zk::AnimationCurve steep{{0.0f, 0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    // The outgoing slope of 3 adds 3 * (s^3 - 2s^2 + s) to the flat curve: 0.421875 + 0.15625 =
    // 0.578 at s = 0.25.
    EXPECT_GT(steep.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(steep.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurveTest, HoldsEndValuesOutsideItsKeysAndSortsThem)
{
    // Given in the order 1, 0, 2. Finding the segment for a time relies on sorted keys.
    zk::AnimationCurve c{{1.0f, 5.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 0.0f, 0.0f}};
    ASSERT_EQ(c.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(c.Keys()[0].Time, 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(9.0f), 3.0f);
    EXPECT_FLOAT_EQ(c.EvaluateNormalized(0.5f), 5.0f) << "normalised time spans the keys, 0..2 here";
    // A key added later must also land in its place, here between the keys at 1 and 2.
    c.AddKey({1.5f, 4.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 4.0f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(zk::AnimationCurve().Evaluate(0.3f), 0.0f);
    zk::AnimationCurve single{{0.5f, 7.0f, 0.0f, 0.0f}};
    // A single key spans no time, so any normalised time has to give its value.
    EXPECT_FLOAT_EQ(single.EvaluateNormalized(0.2f), 7.0f);
}

} // namespace
