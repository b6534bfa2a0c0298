/*
 * Runs particle bursts through simulated time and checks how many live, where they are and when a
 * system stops. The cases fill the fixture's settings first, then call Make, Play and RunFor, and
 * read counts and particles back from the system. Lifetimes and run lengths are chosen so that a
 * count tells which bursts have died. Others compare repeated runs, since equal seeds must give
 * equal particles.
 */
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace zk;

class ParticleTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so settings start from their defaults and the
    // engine exists before Make asks for the active scene.
    Engine engine;
    ParticleSettings settings;
    // Settings changed after this call must not reach the system it returned: the pause test
    // lowers Burst from 300 to 5 between two calls and still expects the first to fill its store.
    ParticleSystem& Make(const char* name = "fx", Transform* parent = nullptr)
    {
        return SceneManager::Active().CreateObject(name, parent).AddComponent<ParticleSystem>(settings);
    }
};

TEST_F(ParticleTest, BurstFliesUnderGravityAndDiesByItsLifetime)
{
    settings.Burst = 20;
    settings.LifetimeMin = 0.5f;
    settings.LifetimeMax = 1.0f;
    settings.SpreadDegrees = 0.0f; // straight up
    settings.SpeedMin = settings.SpeedMax = 5.0f;
    ParticleSystem& ps = Make();
    ps.transform().SetPosition({1, 2, 3});
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    EXPECT_EQ(ps.AliveCount(), 20);
    // Still short of the 0.5 s minimum lifetime. Unslowed, a particle would climb 5 * 0.25 = 1.25
    // from y = 2 to 3.25; the bound of 2.5 leaves room for the slowing.
    engine.RunFor(0.25);
    for (int i = 0; i < ps.AliveCount(); ++i) {
        const Particle& p = ps.Particles()[i];
        EXPECT_NEAR(p.Position.x, 1.0f, 1e-4f);
        EXPECT_GT(p.Position.y, 2.5f);
        EXPECT_LT(p.Velocity.y, 5.0f) << "gravity and drag slow it";
        EXPECT_LT(ps.SizeOf(p), settings.SizeStart);
        EXPECT_LT(ps.ColorOf(p).a, 1.0f);
    }
    // Brings the total to 1.05 s, just past the longest lifetime of 1.0 s.
    engine.RunFor(0.8);
    EXPECT_EQ(ps.AliveCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleTest, PauseFreezesUnlessUnscaledAndTheStoreCapsBursts)
{
    settings.Burst = 300;
    settings.MaxParticles = 64;
    ParticleSystem& scaled = Make("scaled");
    settings.UnscaledTime = true;
    settings.Burst = 5;
    ParticleSystem& unscaled = Make("unscaled");
    scaled.Play();
    unscaled.Play();
    EXPECT_EQ(scaled.AliveCount(), 64);
    Time::SetTimeScale(0.0f);
    engine.RunFor(2.0);
    EXPECT_EQ(scaled.AliveCount(), 64);
    EXPECT_EQ(unscaled.AliveCount(), 0);
    // The scale is set through a static call, not on the fixture. The EXPECT checks above do not
    // abort, so this runs even when one fails.
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleTest, PlayReachesChildrenAndHidingEmpties)
{
    ParticleSystem& root = Make("root");
    settings.Burst = 3;
    ParticleSystem& child = Make("child", &root.transform());
    child.gameObject().SetActive(false);
    root.Play();
    EXPECT_EQ(child.AliveCount(), 3) << "inactive children are started too, as effects turn them on";
    root.Play(false);
    EXPECT_EQ(child.AliveCount(), 3);
    root.gameObject().SetActive(false);
    EXPECT_EQ(root.AliveCount(), 0);
    EXPECT_FALSE(root.IsPlaying());
}

TEST_F(ParticleTest, LoopingEmitsUntilStoppedAndRunsAreRepeatable)
{
    auto run = [this] {
        Engine e;
        settings.Loop = true;
        settings.LoopInterval = 0.2f;
        settings.Burst = 4;
        settings.LifetimeMin = settings.LifetimeMax = 0.6f;
        ParticleSystem& ps = Make();
        ps.Play();
        e.RunFor(0.5); // bursts at 0, 0.2 and 0.4 s
        EXPECT_EQ(ps.AliveCount(), 12);
        ps.Stop();
        e.RunFor(0.25); // the first burst has died, no new one came
        // At 0.75 s the bursts from 0.2 and 0.4 s live on until 0.8 and 1.0 s: 2 * 4 = 8.
        EXPECT_EQ(ps.AliveCount(), 8);
        // Returned by value, so the position outlives the engine local to this lambda.
        return ps.Particles()[0].Position;
    };
    Vec3 a = run();
    Vec3 b = run();
    EXPECT_EQ(a, b) << "a new engine with the same seed replays the same particles";
}

TEST_F(ParticleTest, AnOwnSeedLeavesTheGameRandomnessAlone)
{
    // What the game's stream gives next, after one system of each kind is made.
    auto nextGameValue = [this](uint32_t seed) {
        // Puts the shared stream back to the same start, so any difference in the next value comes
        // from the system's own draws.
        Random::Seed(42);
        settings.Seed = seed;
        ParticleSystem& ps = Make();
        ps.Play();
        return std::pair(Random::Global().NextU32(), ps.Particles()[0].Velocity);
    };
    Random::Seed(42);
    const uint32_t untouched = Random::Global().NextU32();
    EXPECT_NE(nextGameValue(0).first, untouched) << "a system seeded from the game draws from its stream";
    const auto [after, velocity] = nextGameValue(1234);
    EXPECT_EQ(after, untouched) << "an own seed draws nothing from it";
    EXPECT_EQ(nextGameValue(1234).second, velocity) << "and is repeatable by itself";
    EXPECT_NE(nextGameValue(99).second, velocity);
}

TEST_F(ParticleTest, LocalSpaceParticlesFollowTheirObject)
{
    settings.Burst = 5;
    settings.SpreadDegrees = 0.0f;
    settings.SpeedMin = settings.SpeedMax = 0.0f;
    settings.Gravity = Vec3(0.0f);
    settings.LocalSpace = true;
    ParticleSystem& ps = Make();
    ps.transform().SetPosition({10, 0, 0});
    ps.Play();
    ps.transform().SetPosition({-300, 200, 0}); // a screen laid out after the burst
    ASSERT_EQ(ps.AliveCount(), 5);
    for (int i = 0; i < ps.AliveCount(); ++i)
        EXPECT_EQ(ps.Particles()[i].Position, Vec3(0.0f)) << "kept as offsets from wherever the object is";
}

} // namespace
