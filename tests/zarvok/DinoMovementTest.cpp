/*
 * Drives zarvoks through engine ticks and a virtual stick, and checks walking, turning, falling,
 * stopping and timed speed changes. The stick is global input state, so a push stays in force
 * until a test sets another value. Time passes only by ticking, which is why the tests place their
 * checks just before or just after a timer's end. The last test runs the base movement class,
 * which keeps its speeds and ignores the other requests.
 */
#include "ZarvokFixture.h"

#include <cmath>
#include <limits>

namespace zarvok::test {
namespace {

class DinoMovementTest : public ZarvokFixture {
protected:
    // The speed is set before the first tick, and that tick runs before the zarvok is handed over,
    // so one started in the air may already have begun to fall.
    Zarvok MakePlayer(Vec3 at = Vec3(0.0f), float speed = 10.0f)
    {
        ZarvokSetup setup;
        setup.Movement = MoveKind::Player;
        setup.Position = at;
        Zarvok z = MakeZarvok(setup);
        z.Movement->InitSpeed(speed);
        engine.Tick();
        return z;
    }
    // Degrees from +z towards +x: facing +z gives 0 and facing +x gives 90. Straight back can come
    // out as 180 or -180, so tests of that heading take the absolute value.
    static float Yaw(const Zarvok& z)
    {
        const Vec3 f = z.Root->transform().Forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }
    // Counts 60 ticks to a second. Adding 0.5 rounds to the nearest tick, so a product that lands
    // just under a whole number does not lose one.
    void RunSeconds(float seconds) { engine.Ticks(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(DinoMovementTest, StandsUntilTheFirstPush)
{
    Zarvok z = MakePlayer();
    engine.Ticks(30);
    EXPECT_NEAR(z.Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(z.Position().z, 0.0f, 1e-4f);
    EXPECT_FALSE(z.Anim->GetBool(DinoAnimator::IsRun));
    EXPECT_FALSE(z.Movement->IsMovement());
}

TEST_F(DinoMovementTest, AReleasedStickKeepsTheZarvokWalkingTheLastWayPushed)
{
    Zarvok z = MakePlayer();
    zk::Input::SetVirtualStick(zk::Vec2(1.0f, 0.0f));
    engine.Ticks(5);
    zk::Input::SetVirtualStick(zk::Vec2(0.0f));
    // Read after the stick is released, so the 10 units measured below come from the remembered
    // direction alone.
    const float x = z.Position().x;
    RunSeconds(1.0f);
    EXPECT_NEAR(z.Position().x - x, 10.0f, 0.05f) << "full speed to the right";
    EXPECT_NEAR(z.Position().z, 0.0f, 1e-3f);
    EXPECT_TRUE(z.Movement->IsMovement());
    EXPECT_TRUE(z.Anim->GetBool(DinoAnimator::IsRun));
    EXPECT_NEAR(Yaw(z), 90.0f, 0.5f);

    // A push weaker than the dead zone is ignored in favour of the remembered one.
    zk::Input::SetVirtualStick(zk::Vec2(0.0f, 0.09f));
    const Vec3 before = z.Position();
    engine.Ticks(30);
    // 30 ticks are half a second, so full speed 10 covers 5 units.
    EXPECT_NEAR(z.Position().x - before.x, 5.0f, 0.05f);
    EXPECT_NEAR(z.Position().z, before.z, 1e-3f);
    EXPECT_EQ(z.Player().RememberedInput(), zk::Vec2(1.0f, 0.0f));
}

TEST_F(DinoMovementTest, StepsTheWayOfTheStickWhileTheBodyIsStillTurning)
{
    Zarvok z = MakePlayer();
    zk::Input::SetVirtualStick(zk::Vec2(0.0f, -1.0f)); // straight back: the longest turn
    engine.Tick();
    // One tick at speed 10 moves about 10/60 = 0.17 units, so passing -0.1 shows full speed from
    // the first frame.
    EXPECT_LT(z.Position().z, -0.1f);
    EXPECT_NEAR(z.Position().x, 0.0f, 1e-4f);
    const float firstYaw = std::fabs(Yaw(z));
    EXPECT_GT(firstYaw, 1.0f);
    // The two bounds show that the turn has begun but not finished after one tick.
    EXPECT_LT(firstYaw, 179.0f);
    engine.Ticks(60);
    EXPECT_NEAR(std::fabs(Yaw(z)), 180.0f, 0.5f);
    EXPECT_NEAR(z.Root->transform().EulerAngles().x, 0.0f, 1e-3f) << "no pitch";
}

TEST_F(DinoMovementTest, ADeadOrStoppedZarvokNeitherMovesNorFalls)
{
    // The first pass holds the zarvok by death, the second by Stop. Both start at height 5, well
    // above the ground, so a fall would show.
    for (int stopped = 0; stopped < 2; ++stopped) {
        Zarvok z = MakePlayer(Vec3(10.0f * static_cast<float>(stopped), 5.0f, 0.0f));
        if (stopped)
            z.Movement->Stop(true);
        else
            z.Profile->IsDeath = true;
        const Vec3 held = z.Position();
        zk::Input::SetVirtualStick(zk::Vec2(1.0f, 0.0f));
        engine.Ticks(30);
        EXPECT_EQ(z.Position(), held);
        // Both holds are cleared in either pass; the one that was not set is unaffected.
        z.Movement->Stop(false);
        z.Profile->IsDeath = false;
        engine.Ticks(30);
        EXPECT_LT(z.Position().y, held.y) << "falls once it may move again";
        EXPECT_GT(z.Position().x, held.x + 1.0f);
        // Without this the second zarvok would start walking during MakePlayer's tick, before it
        // is stopped.
        zk::Input::SetVirtualStick(zk::Vec2(0.0f));
    }
}

TEST_F(DinoMovementTest, TheNewestTimedSpeedChangeDecidesTheReset)
{
    Zarvok z = MakePlayer();
    DinoMovement& m = *z.Movement;
    m.SetSpeedMovementByPercent(50, 5.0f);
    EXPECT_FLOAT_EQ(m.SpeedMovement, 15.0f);
    RunSeconds(3.0f);
    // The percentage is taken from the base speed 10, not from the current 15: 10 + 20% = 12,
    // where stacking would give 18.
    m.SetSpeedMovementByPercent(20, 5.0f);
    EXPECT_FLOAT_EQ(m.SpeedMovement, 12.0f);
    // Now at 5.5 s. The first change was due to end at 5 s, but the second runs until 3 + 5 = 8 s
    // and keeps its speed.
    RunSeconds(2.5f); // past the first change's end
    EXPECT_FLOAT_EQ(m.SpeedMovement, 12.0f);
    // 8.1 s in all, just past the second change's end.
    RunSeconds(2.6f);
    EXPECT_FLOAT_EQ(m.SpeedMovement, 10.0f);
    EXPECT_FLOAT_EQ(m.beginSpeed, 10.0f);
}

TEST_F(DinoMovementTest, AnUntimedChangeLeavesAPendingResetRunning)
{
    Zarvok z = MakePlayer();
    DinoMovement& m = *z.Movement;
    m.SetSpeedMovementByPercent(50, 2.0f);
    // A duration of 0 starts no timer and does not cancel the 2 s one already running, so the
    // speed returns to 10 at 2 s even though 25 was set later.
    m.SetSpeedMovementDirect(25.0f, 0.0f);
    EXPECT_FLOAT_EQ(m.SpeedMovement, 25.0f);
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(m.SpeedMovement, 10.0f);
    m.SetSpeedMovementByPercent(-50, 0.0f);
    RunSeconds(5.0f);
    EXPECT_FLOAT_EQ(m.SpeedMovement, 5.0f) << "with no time the change lasts";
}

TEST_F(DinoMovementTest, TheFirstTimedStopToEndReleasesTheZarvok)
{
    Zarvok z = MakePlayer();
    DinoPlayerMovement& m = z.Player();
    m.StopByTime(1.0f);
    m.StopByTime(3.0f);
    RunSeconds(0.9f);
    EXPECT_TRUE(m.IsStopped());
    // 1.1 s in all: the 1 s stop has ended and released the zarvok, although the 3 s stop is still
    // pending.
    RunSeconds(0.2f);
    EXPECT_FALSE(m.IsStopped());
    // The longer stop still runs and releases whatever stop holds the zarvok when it ends.
    m.Stop(true);
    // 3.1 s in all, so the 3 s stop has now ended and undone the untimed Stop above.
    RunSeconds(2.0f);
    EXPECT_FALSE(m.IsStopped());

    m.StopByTime(0.0f); // until told otherwise
    RunSeconds(5.0f);
    EXPECT_TRUE(m.IsStopped());
    m.Stop(false);
    EXPECT_FALSE(m.IsStopped());
}

TEST_F(DinoMovementTest, AHeadingThatIsNotANumberIsLoggedAndTheZarvokStandsThatFrame)
{
    Zarvok z = MakePlayer();
    // A NaN in the smoothing velocity spoils the next computed heading, which is how the bad frame
    // is provoked.
    z.Player().turnSmoothVelocity = std::numeric_limits<float>::quiet_NaN();
    zk::Input::SetVirtualStick(zk::Vec2(1.0f, 0.0f));
    engine.Tick();
    EXPECT_TRUE(log.Contains("ERROR: "));
    EXPECT_NEAR(z.Position().x, 0.0f, 1e-4f);
    EXPECT_TRUE(std::isfinite(Yaw(z)));
    // The broken smoothing state is dropped: the next frames walk and turn again.
    engine.Ticks(3);
    EXPECT_GT(z.Position().x, 0.1f);
    EXPECT_GT(Yaw(z), 1.0f);
}

TEST_F(DinoMovementTest, TheBaseMovementOnlyKeepsItsSpeeds)
{
    Zarvok z = MakeZarvok({});
    DinoMovement& m = *z.Movement;
    m.InitSpeed(4.0f);
    m.SetSpeedMovementByPercent(50, 1.0f);
    m.SetSpeedMovementDirect(9.0f, 1.0f);
    m.MoveTween(Vec3(5.0f));
    m.StopByTime(1.0f);
    // Half a second is shorter than the 1 s durations asked for, so an accepted speed change would
    // still be visible rather than already reset.
    engine.Ticks(30);
    EXPECT_FLOAT_EQ(m.SpeedMovement, 4.0f);
    EXPECT_FLOAT_EQ(m.beginSpeed, 4.0f);
    EXPECT_EQ(z.Position(), Vec3(0.0f));
    EXPECT_FALSE(m.IsMovement());
}

} // namespace
} // namespace zarvok::test
