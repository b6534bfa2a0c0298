// Shakes: bounded, fading, back at rest, and the same for the same seed.
#include "TweenTestSupport.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using tweentest::Near;
using tweentest::TweenTest;
using zk::Tweens;
using zk::Vec3;

// inverse(a) * b is the turn that leads from a to b, and its angle is the distance between them
// whatever the axis. Normalising removes the rounding error of the product, as angle expects a
// unit quaternion.
float DegreesBetween(zk::Quat a, zk::Quat b)
{
    return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

// Angles (degrees) from the rest rotation, one per tick, until the shake ends.
std::vector<float> RecordRotationShake(uint64_t seed, float strength, int vibrato, float randomness)
{
    // Each recording has its own engine, so the random numbers start afresh from the seed and two
    // calls can be compared.
    zk::Engine engine(zk::EngineOptions{seed});
    zk::Transform& building = zk::SceneManager::Active().CreateObject("building").transform();
    // The rest rotation is not the identity, so a shake that ignored it would show up as an angle
    // of about 45 degrees.
    building.SetLocalEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
    const zk::Quat rest = building.LocalRotation();
    bool done = false;
    Tweens::ShakeRotation(building, 0.5f, strength, {vibrato, randomness, true}).OnComplete([&] { done = true; });
    std::vector<float> angles;
    // The limit keeps a shake that never completes from hanging the test. The check for 30 samples
    // then fails.
    while (!done && angles.size() < 1000) {
        engine.Tick();
        angles.push_back(DegreesBetween(rest, building.LocalRotation()));
    }
    return angles;
}

// Uses no fixture, because TweenTest would bring up a second engine beside the one in each
// recording.
TEST(TweenShakeTest, RotationShakeStaysWithinItsStrengthFadesAndComesToRest)
{
    std::vector<float> a = RecordRotationShake(7, 1.0f, 90, 180.0f);
    ASSERT_EQ(a.size(), 30u) << "half a second";
    EXPECT_NEAR(a.back(), 0.0f, 1e-3f) << "back at rest";
    float peak = *std::max_element(a.begin(), a.end());
    EXPECT_GT(peak, 0.3f) << "it visibly shakes";
    EXPECT_LE(peak, 1.01f);
    float early = 0.0f, late = 0.0f;
    // Compares samples 0 to 7 with 21 to 28 of 30. The last one, 29, is left out because it is at
    // rest and would make the late sum smaller by itself.
    for (int i = 0; i < 8; ++i) {
        early += a[static_cast<size_t>(i)];
        late += a[a.size() - 9 + static_cast<size_t>(i)];
    }
    EXPECT_LT(late, early) << "fades out";

    EXPECT_EQ(RecordRotationShake(7, 1.0f, 90, 180.0f), a) << "same seed, same shake";
    EXPECT_NE(RecordRotationShake(8, 1.0f, 90, 180.0f), a);
    // Few vibrations: one swing out and back.
    std::vector<float> slow = RecordRotationShake(7, 3.0f, 2, 90.0f);
    EXPECT_LE(*std::max_element(slow.begin(), slow.end()), 3.0f * 1.01f) << "Euler offsets compose to about their length";
    EXPECT_NEAR(slow.back(), 0.0f, 1e-3f);
}

TEST(TweenShakeWaypointsTest, NoRandomnessSwingsBackAndForthOnOneLine)
{
    zk::ShakeWaypoints w;
    w.Reset(3, Vec3(1.0f), 20, 0.0f, false);
    Vec3 first(0.0f);
    for (int i = 1; i < 200; ++i) {
        Vec3 o = w.Offset(static_cast<float>(i) / 200.0f);
        // Near a zero crossing the offset is too short to have a dependable direction, and
        // normalising it would magnify rounding.
        if (glm::length(o) < 1e-3f)
            continue;
        if (glm::length(first) == 0.0f)
            first = glm::normalize(o);
        // The absolute value accepts both ways along the line: a swing back has a dot product of
        // -1 with the first one.
        EXPECT_NEAR(std::abs(glm::dot(glm::normalize(o), first)), 1.0f, 1e-4f) << "offset " << i;
    }
    // Fails if all offsets were skipped as too short, in which case the loop would have checked
    // nothing.
    EXPECT_GT(glm::length(first), 0.0f);
    EXPECT_TRUE(Near(w.Offset(1.0f), Vec3(0.0f)));
    // Going back in time replays the same jitter.
    Vec3 at = w.Offset(0.3f);
    // Moves on to later waypoints, so that the next call really has to go back.
    w.Offset(0.9f);
    EXPECT_TRUE(Near(w.Offset(0.3f), at, 1e-6f));
}

TEST_F(TweenTest, PositionShakeAroundTheStartAndCameraShakeEnvelope)
{
    zk::Transform& rig = Make("rig", Vec3(1.0f, 2.0f, 3.0f));
    bool done = false;
    Tweens::ShakePosition(rig, 0.5f, Vec3(0.5f, 0.0f, 0.5f), {30, 90.0f, false}).OnComplete([&] { done = true; });
    float peak = 0.0f;
    while (!done) {
        engine.Tick();
        Vec3 off = rig.Position() - Vec3(1.0f, 2.0f, 3.0f);
        EXPECT_FLOAT_EQ(off.y, 0.0f) << "a zero strength axis stays still";
        peak = std::max(peak, glm::length(off));
    }
    EXPECT_GT(peak, 0.2f);
    // X and z can both reach 0.5 at once, which is 0.5 * sqrt(2) = 0.707 from the start.
    EXPECT_LE(peak, 0.5f * 1.4143f);
    EXPECT_TRUE(Near(rig.Position(), Vec3(1.0f, 2.0f, 3.0f)));

    zk::Transform& camera = Make("camera", Vec3(0.0f, 5.0f, -10.0f));
    camera.SetLocalEulerAngles(Vec3(38.36f, 0.0f, 0.0f));
    const zk::Quat rest = camera.LocalRotation();
    zk::CameraShakeOptions options;
    options.Magnitude = 1.0f;
    options.Roughness = 5.0f;
    options.FadeInSeconds = 0.3f;
    options.FadeOutSeconds = 0.3f;
    zk::Tween shake = Tweens::CameraShake(camera, options);
    // Fade in and fade out follow each other directly, 0.3 + 0.3, which makes the 36 ticks
    // expected below.
    EXPECT_FLOAT_EQ(shake.Duration(), 0.6f);
    std::vector<float> offsets;
    std::vector<float> turns;
    while (shake.IsActive()) {
        engine.Tick();
        // Recorded after the tick, so the last sample is the one in which the shake ends and the
        // camera is back.
        offsets.push_back(glm::length(camera.Position() - Vec3(0.0f, 5.0f, -10.0f)));
        turns.push_back(DegreesBetween(rest, camera.LocalRotation()));
    }
    ASSERT_EQ(offsets.size(), 36u);
    EXPECT_LT(offsets.front(), 0.05f) << "swells in";
    EXPECT_GT(*std::max_element(offsets.begin(), offsets.end()), 0.05f);
    // Bounds the length of three axes at their limits together: 0.25 * sqrt(3) = 0.433 units here,
    // and 1 degree per axis, or 1.732 in all, for the turn.
    EXPECT_LE(*std::max_element(offsets.begin(), offsets.end()), 0.25f * 1.7321f);
    EXPECT_LE(*std::max_element(turns.begin(), turns.end()), 1.7321f + 1e-3f);
    EXPECT_TRUE(Near(camera.Position(), Vec3(0.0f, 5.0f, -10.0f)));
    // The turn has to return to the tilted rest rotation, not to zero angles.
    EXPECT_LT(DegreesBetween(rest, camera.LocalRotation()), 1e-3f);
}

} // namespace
