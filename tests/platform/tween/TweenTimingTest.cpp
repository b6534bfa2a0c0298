// How long tweens take under the time scale, and what they do on the way.
#include "TweenTestSupport.h"

#include "platform/core/Log.h"

#include <cmath>
#include <string>

namespace {

using tweentest::Near;
using tweentest::TweenTest;
using zk::Ease;
using zk::Tweens;
using zk::Vec3;

// Counts engine ticks until a tween calls back, with and without the time scale. The expected
// counts rest on 60 ticks per second: half a second is 30 ticks at scale 1 and 15 at scale 2,
// while the unscaled tween takes 30 in both cases.
TEST_F(TweenTest, DurationInTicksFollowsTheTimeScaleUnlessUnscaled)
{
    struct Case {
        float Scale;
        bool Unscaled;
        float Duration;
        int ExpectedTicks; // -1: never within the limit
    };
    // Scale 0.05 stretches 0.3 s to 0.3 / 0.05 = 6 s, which is 360 ticks; unscaled it stays at 18.
    // A duration of zero still needs one tick, because the tween finishes in an update and not in
    // the call that makes it.
    const Case cases[] = {
        {1.0f, false, 0.5f, 30},  {1.0f, true, 0.5f, 30},   {0.0f, false, 0.5f, -1},
        {0.0f, true, 0.5f, 30},   {0.05f, false, 0.3f, 360}, {0.05f, true, 0.3f, 18},
        {2.0f, false, 0.5f, 15},  {2.0f, true, 0.5f, 30},   {1.0f, false, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.Scale) + (c.Unscaled ? " unscaled" : " scaled") + " duration " +
                     std::to_string(c.Duration));
        zk::Time::SetTimeScale(c.Scale);
        zk::Transform& t = Make("mover");
        int completedAt = -1;
        // Declared outside the loop because the callback captures it by reference and stores the
        // number of the tick it runs in.
        int tick = 0;
        Tweens::LocalMove(t, Vec3(10.0f, 0.0f, 0.0f), c.Duration)
            .SetUnscaled(c.Unscaled)
            .OnComplete([&] { completedAt = tick; });
        // The cap of 2000 is well above the longest finite case, 360, and is what ends the scaled
        // case at time scale 0.
        for (tick = 1; tick <= 2000 && completedAt < 0; ++tick) {
            engine.Tick();
            // Looks only at ticks before the expected one, so a tween that reaches its end value
            // early fails even when its callback comes on time.
            if (completedAt < 0 && c.ExpectedTicks > 0 && tick < c.ExpectedTicks) {
                ASSERT_LT(t.LocalPosition().x, 10.0f) << "not at the end before its time, tick " << tick;
            }
        }
        EXPECT_EQ(completedAt, c.ExpectedTicks);
        if (c.ExpectedTicks > 0)
            EXPECT_FLOAT_EQ(t.LocalPosition().x, 10.0f) << "lands exactly on the end value";
        else
            EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.0f) << "frozen at time scale 0";
        // A tween frozen at scale 0 is still alive here, and its callback refers to locals of this
        // pass. Destroying the target and ticking once drops it before a later case sets a scale
        // that would let it run on.
        scene().Destroy(t.gameObject());
        engine.Tick();
    }
}

// OutBack overshoots its end value before it settles, so the tight tolerance also proves that the
// last step writes exactly 1 and not a value from the overshoot.
TEST_F(TweenTest, PopupScaleComesFullyIntoViewWhilePausedOrSlowed)
{
    for (float scale : {0.0f, 0.05f}) {
        zk::Time::SetTimeScale(scale);
        zk::Transform& panel = Make("panel");
        panel.SetLocalScale(Vec3(0.0f));
        bool shown = false;
        Tweens::LocalScale(panel, 1.0f, 0.3f).SetEase(Ease::OutBack).SetUnscaled(true).OnComplete([&] {
            shown = true;
        });
        // RunFor counts the engine's own time, not scaled time: 0.3 s is enough for the unscaled
        // tween even when the time scale is 0.
        engine.RunFor(0.3);
        EXPECT_TRUE(shown) << "scale " << scale;
        EXPECT_TRUE(Near(panel.LocalScale(), Vec3(1.0f), 1e-6f));
        scene().Destroy(panel.gameObject());
        engine.Tick();
    }
}

// Making a tween writes nothing to its target; the first tick does. Each of the three parts then
// samples a one-second tween after 30 ticks, at half its time, where the curves differ clearly.
TEST_F(TweenTest, NoProgressOnTheFrameItIsMadeThenEasedValues)
{
    zk::Transform& t = Make("mover");
    Tweens::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.0f);
    engine.Ticks(30);
    EXPECT_NEAR(t.LocalPosition().x, 0.5f, 1e-5f);

    zk::Transform& q = Make("quad");
    // InQuad squares the progress: 0.5 * 0.5 = 0.25 of the way to 4 is 1.
    Tweens::LocalMoveX(q, 4.0f, 1.0f).SetEase(Ease::InQuad);
    engine.Ticks(30);
    EXPECT_NEAR(q.LocalPosition().x, 1.0f, 1e-4f);

    zk::Transform& d = Make("default");
    Tweens::LocalMoveX(d, 4.0f, 1.0f); // the default curve eases out
    engine.Ticks(30);
    // 3 of 4 is 0.75, which is 1 - (1 - 0.5)^2, the quadratic ease-out at half time.
    EXPECT_NEAR(d.LocalPosition().x, 3.0f, 1e-4f);
}

TEST_F(TweenTest, CustomCurveEasesTheTween)
{
    // Reaches the end at half time and holds there.
    zk::AnimationCurve early{{0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 1.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    zk::Transform& t = Make("curve");
    // The curve replaces the named ease and is read at the tween's progress. After 15 of 60 ticks
    // that is 0.25, where the slope of 2 gives 0.5, so y is half of 2.
    Tweens::LocalMoveY(t, 2.0f, 1.0f).SetEase(early);
    engine.Ticks(15);
    EXPECT_NEAR(t.LocalPosition().y, 1.0f, 1e-4f) << "the curve's straight first half";
    engine.Ticks(15);
    EXPECT_NEAR(t.LocalPosition().y, 2.0f, 1e-4f);
    engine.Ticks(15);
    EXPECT_NEAR(t.LocalPosition().y, 2.0f, 1e-4f);

    // The capture has to exist before SetEase runs, since the message is logged inside that call
    // and not on the first tick.
    zk::LogCapture log;
    zk::Transform& e = Make("empty curve");
    Tweens::LocalMoveY(e, 2.0f, 1.0f).SetEase(zk::AnimationCurve());
    EXPECT_TRUE(log.Contains("empty easing curve"));
    engine.Ticks(30);
    EXPECT_NEAR(e.LocalPosition().y, 1.0f, 1e-4f) << "falls back to linear";
}

// With the time scale at 0 the delay can pass only because SetUnscaled covers it as well as the
// motion. The delay and the motion take 30 ticks each.
TEST_F(TweenTest, DelayWaitsInTheTweensOwnTimeAndStartValueIsReadAfterIt)
{
    zk::Time::SetTimeScale(0.0f);
    zk::Transform& t = Make("mover", Vec3(0.0f));
    bool done = false;
    Tweens::Move(t, Vec3(0.0f, 4.0f, 0.0f), 0.5f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetUnscaled(true)
        .OnComplete([&] { done = true; });
    engine.Ticks(20);
    EXPECT_TRUE(Near(t.Position(), Vec3(0.0f))) << "still waiting";
    // At tick 20 the start value has not been read yet. The tween picks up y = 2 when the delay
    // ends at tick 30, so halfway is 3; a start value read at creation would give 2.
    t.SetPosition(Vec3(0.0f, 2.0f, 0.0f)); // moved by someone else during the delay
    engine.Ticks(10);
    engine.Ticks(15);
    EXPECT_TRUE(Near(t.Position(), Vec3(0.0f, 3.0f, 0.0f))) << "halfway from where it was when it started";
    // 15 of the 30 ticks of motion have been used, so exactly 15 are left.
    int ticks = TicksUntil([&] { return done; });
    EXPECT_EQ(ticks, 15);
    EXPECT_TRUE(Near(t.Position(), Vec3(0.0f, 4.0f, 0.0f)));
}

// SetFrom writes the start value to the target in the call itself, so a panel does not show at its
// old place for a frame before it slides in.
TEST_F(TweenTest, SetFromAppliesAtOnceAndRunsFromThere)
{
    zk::Transform& t = Make("panel");
    Tweens::LocalMove(t, Vec3(0.0f), 1.0f).SetFrom(Vec3(0.0f, -750.0f, 0.0f)).SetEase(Ease::Linear);
    EXPECT_TRUE(Near(t.LocalPosition(), Vec3(0.0f, -750.0f, 0.0f)));
    engine.Ticks(30);
    EXPECT_TRUE(Near(t.LocalPosition(), Vec3(0.0f, -375.0f, 0.0f), 1e-2f));

    tweentest::FadeProbe& probe = scene().CreateObject("label").AddComponent<tweentest::FadeProbe>();
    zk::LogCapture log;
    // The first SetFrom suits a fade and sets the opacity to 0 at once. The second has the wrong
    // type: it logs a message and leaves the value of the first in place.
    Tweens::Fade(probe, 1.0f, 1.0f).SetFrom(0.0f).SetFrom(Vec3(1.0f));
    EXPECT_FLOAT_EQ(probe.Opacity(), 0.0f);
    EXPECT_TRUE(log.Contains("SetFrom(Vec3) applies to")) << "the wrong kind of start value is refused";
}

// Runs four looping tweens side by side on passes of 30 ticks: three restarts, three yoyo passes,
// two yoyo passes and an endless yoyo. Samples at ticks 45, 60 and 90 fall in the middle of a pass
// or on its end.
TEST_F(TweenTest, LoopsRestartYoyoAndForever)
{
    zk::Transform& restart = Make("restart");
    zk::Transform& yoyo = Make("yoyo");
    zk::Transform& yoyoEven = Make("yoyo even");
    zk::Transform& forever = Make("forever");
    int restartDone = 0, yoyoDone = 0, evenDone = 0, foreverDone = 0;
    zk::Tween r = Tweens::LocalMoveX(restart, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] {
        ++restartDone;
    });
    Tweens::LocalMoveX(yoyo, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3, zk::LoopType::Yoyo)
        .OnComplete([&] { ++yoyoDone; });
    // InQuad is used because a symmetric curve could not show how a backward pass is eased.
    // Halfway back the mirrored curve gives 0.5^2 = 0.25; easing afresh from 1 to 0 would give
    // 0.75.
    Tweens::LocalMoveX(yoyoEven, 1.0f, 0.5f)
        .SetEase(Ease::InQuad)
        .SetLoops(2, zk::LoopType::Yoyo)
        .OnComplete([&] { ++evenDone; });
    zk::Tween f = Tweens::LocalMoveX(forever, 1.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, zk::LoopType::Yoyo)
                      .OnComplete([&] { ++foreverDone; });

    engine.Ticks(45); // 1.5 passes
    EXPECT_NEAR(restart.LocalPosition().x, 0.5f, 1e-4f) << "second pass, halfway from the start again";
    EXPECT_NEAR(yoyo.LocalPosition().x, 0.5f, 1e-4f) << "halfway back";
    EXPECT_NEAR(yoyoEven.LocalPosition().x, 0.25f, 1e-4f) << "a backward pass mirrors the curve in time";
    EXPECT_EQ(r.CompletedLoops(), 1);
    engine.Ticks(15);
    EXPECT_EQ(evenDone, 1);
    EXPECT_FLOAT_EQ(yoyoEven.LocalPosition().x, 0.0f) << "an even number of yoyo passes ends at the start";
    EXPECT_NEAR(yoyo.LocalPosition().x, 0.0f, 1e-4f);
    // Tick 90 ends the third pass. An odd number of yoyo passes finishes at the end value, as a
    // restart loop does, and OnComplete has run once for the whole tween, not once per pass.
    engine.Ticks(30);
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(yoyoDone, 1);
    EXPECT_FLOAT_EQ(restart.LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(yoyo.LocalPosition().x, 1.0f);

    engine.Ticks(60 * 60); // a minute of forever
    EXPECT_TRUE(f.IsActive());
    EXPECT_EQ(foreverDone, 0);
    // Only the range is checked, since rounding over 3600 ticks makes an exact position a poor
    // test.
    EXPECT_GE(forever.LocalPosition().x, 0.0f);
    EXPECT_LE(forever.LocalPosition().x, 1.0f);
    f.Complete();
    EXPECT_EQ(foreverDone, 1) << "completing a forever tween by hand calls back";
    EXPECT_FALSE(f.IsActive());
}

// Starts a tween from inside another's completion callback, so the tween system must accept new
// entries while it is updating. Each leg lasts 15 ticks.
TEST_F(TweenTest, CompletionCallsBackExactlyOnceAndMayChainATween)
{
    zk::Transform& t = Make("chain");
    int first = 0, second = 0;
    Tweens::LocalMoveX(t, 1.0f, 0.25f).OnComplete([&] {
        ++first;
        // The next leg starts from where the first ended, from the next frame on.
        Tweens::LocalMoveX(t, 3.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++second; });
    });
    engine.Ticks(15);
    EXPECT_EQ(first, 1);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 1.0f);
    // One tick into the second leg covers 1/15 of the distance from 1 to 3. Progress made on the
    // frame of the callback would already show 2/15 of it here.
    engine.Ticks(1);
    EXPECT_NEAR(t.LocalPosition().x, 1.0f + 2.0f / 15.0f, 1e-4f);
    engine.Ticks(14);
    EXPECT_EQ(second, 1);
    // Runs far past both legs to show that neither callback comes again and that finished tweens
    // leave the count.
    engine.Ticks(120);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Tweens::Count(), 0u);
}

// A plain Kill leaves the value where it is and does not call back. Kill(true) and Complete both
// write the end value and call back, which is why two calls are counted for three tweens.
TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd)
{
    zk::Transform& a = Make("a");
    zk::Transform& b = Make("b");
    zk::Transform& c = Make("c");
    int calls = 0;
    zk::Tween ta = Tweens::LocalMoveX(a, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
    zk::Tween tb = Tweens::LocalMoveX(b, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
    zk::Tween tc = Tweens::LocalMoveX(c, 5.0f, 1.0f).SetDelay(10.0f).OnComplete([&] { ++calls; });
    engine.Ticks(30);
    ta.Kill();
    tb.Kill(true);
    tc.Complete(); // still in its delay
    EXPECT_NEAR(a.LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(c.LocalPosition().x, 5.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(ta.IsActive());
    ta.Kill(true); // a dead handle does nothing
    // Setters on a dead handle can still be chained but have no effect. Were the new callback kept
    // and run, the count would reach 3.
    ta.SetDelay(3.0f).OnComplete([&] { ++calls; });
    engine.Ticks(90);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(a.LocalPosition().x, 0.5f, 1e-4f);
}

// The two tweens have different targets on one object, its transform and a component, and
// destroying the object must end both. At tick 10 of 30 they are still running, and the 60 further
// ticks pass the time when they would have called back.
TEST_F(TweenTest, DestroyedTargetDropsItsTweensSilently)
{
    zk::Transform& t = Make("citizen");
    tweentest::FadeProbe& label = t.gameObject().AddComponent<tweentest::FadeProbe>();
    int calls = 0;
    zk::Tween move = Tweens::Move(t, Vec3(5.0f), 0.5f).OnComplete([&] { ++calls; });
    zk::Tween fade = Tweens::Fade(label, 0.0f, 0.5f).OnComplete([&] { ++calls; });
    engine.Ticks(10);
    EXPECT_EQ(Tweens::Count(), 2u);
    scene().Destroy(t.gameObject());
    engine.Tick();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(Tweens::Count(), 0u);
    engine.Ticks(60);
    EXPECT_EQ(calls, 0);
}

// Kill and KillById return how many tweens they ended, so the counts show the reach of each form.
// The order matters: the fade is ended first, which leaves two tweens for the transform.
TEST_F(TweenTest, KillByTargetAndById)
{
    zk::Transform& plane = Make("plane");
    zk::Transform& other = Make("other");
    tweentest::FadeProbe& label = plane.gameObject().AddComponent<tweentest::FadeProbe>();
    Tweens::Move(plane, Vec3(1.0f), 1.0f);
    Tweens::LocalRotate(plane, Vec3(0.0f, 90.0f, 0.0f), 1.0f);
    Tweens::Fade(label, 0.0f, 1.0f);
    zk::Tween keep = Tweens::Move(other, Vec3(1.0f), 1.0f).SetId("hud");
    Tweens::LocalScale(other, 2.0f, 1.0f).SetId(42);
    EXPECT_TRUE(Tweens::IsTweening(plane));

    // The cast picks the form of Kill that takes a component.
    EXPECT_EQ(Tweens::Kill(static_cast<const zk::Component&>(label)), 1) << "only the tween bound to the component";
    EXPECT_EQ(Tweens::Kill(plane), 2) << "a transform's tweens";
    EXPECT_FALSE(Tweens::IsTweening(plane));
    EXPECT_EQ(Tweens::KillById(42), 1);
    EXPECT_EQ(Tweens::KillById("nothing"), 0);
    EXPECT_TRUE(keep.IsActive());
    // A text id is compared through TweenIdOf, while 42 above is given as a number.
    EXPECT_EQ(keep.Id(), zk::TweenIdOf("hud"));
    EXPECT_EQ(Tweens::KillById("hud"), 1);
    EXPECT_EQ(Tweens::Count(), 0u);

    Tweens::Fade(label, 0.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill(plane.gameObject()), 1) << "killing by object takes its components' tweens too";
}

TEST_F(TweenTest, LaterTweenWinsOnASharedValueEvenInARecycledSlot)
{
    zk::Transform& t = Make("panel");
    zk::Transform& filler = Make("filler");
    // Free a low slot, then start an older tween in a higher slot before the
    // newer tween takes the low one.
    zk::Tween early = Tweens::LocalMoveX(filler, 1.0f, 1.0f);
    Tweens::LocalMoveX(t, -10.0f, 1.0f).SetEase(Ease::Linear);
    early.Kill();
    Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    // Both tweens end on this tick and write the same x. If updates went by slot, the older one in
    // the higher slot would write last and leave -10; the order of creation has to decide.
    engine.Ticks(60);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 10.0f);
}

// Other code raises y by 1 before each of the 18 ticks while the tween drives x. A tween that
// wrote back the whole position it started with would undo that, and y would not reach 18.
TEST_F(TweenTest, SingleAxisMoveLeavesTheOtherAxesToOtherCode)
{
    zk::Transform& t = Make("hint");
    Tweens::LocalMoveX(t, 150.0f, 0.3f).SetEase(Ease::Linear);
    for (int i = 0; i < 18; ++i) {
        t.SetLocalPosition(Vec3(t.LocalPosition().x, t.LocalPosition().y + 1.0f, 0.0f));
        engine.Tick();
    }
    EXPECT_TRUE(Near(t.LocalPosition(), Vec3(150.0f, 18.0f, 0.0f)));
}

TEST_F(TweenTest, RotationsTakeTheShortArc)
{
    zk::Transform& body = Make("body");
    Tweens::LocalRotate(body, Vec3(0.0f, 0.0f, 30.0f), 1.0f).SetEase(Ease::Linear);
    engine.Ticks(30);
    EXPECT_NEAR(body.LocalEulerAngles().z, 15.0f, 1e-2f);
    engine.Ticks(30);
    EXPECT_NEAR(body.LocalEulerAngles().z, 30.0f, 1e-3f);

    // From 170 to -170 is 20 degrees through 180 but 340 through 0.
    zk::Transform& turn = Make("turn");
    turn.SetEulerAngles(Vec3(0.0f, 170.0f, 0.0f));
    Tweens::Rotate(turn, Vec3(0.0f, -170.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    engine.Ticks(30);
    // Through 180, not back through 0.
    EXPECT_NEAR(std::abs(turn.EulerAngles().y), 180.0f, 0.05f);
}

TEST_F(TweenTest, FadeAndValueTweens)
{
    tweentest::FadeProbe& label = scene().CreateObject("text").AddComponent<tweentest::FadeProbe>();
    zk::Transform& t = label.transform();
    bool returned = false;
    // A floating text: rises 4 units while its label fades after half a second.
    Tweens::Move(t, t.Position() + Vec3(0.0f, 4.0f, 0.0f), 1.0f);
    // The delay takes ticks 1 to 30 and the fade ticks 31 to 90. The samples are at tick 29, still
    // waiting, at tick 60, halfway, and at tick 90, done.
    Tweens::Fade(label, 0.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { returned = true; });
    engine.Ticks(29);
    EXPECT_FLOAT_EQ(label.Opacity(), 1.0f);
    EXPECT_EQ(label.Writes, 0) << "nothing is written during the delay";
    engine.Ticks(31);
    EXPECT_NEAR(label.Opacity(), 0.5f, 1e-4f);
    engine.Ticks(30);
    EXPECT_TRUE(returned);
    EXPECT_FLOAT_EQ(label.Opacity(), 0.0f);

    // Starts outside the range 0 to 100, so a setter that is not called cannot pass for a value of
    // the tween.
    float fill = -1.0f;
    Tweens::Float(label, 0.0f, 100.0f, 0.5f, [&](float v) { fill = v; }).SetEase(Ease::Linear);
    engine.Ticks(15);
    EXPECT_NEAR(fill, 50.0f, 1e-3f);
    engine.Ticks(15);
    EXPECT_FLOAT_EQ(fill, 100.0f);
}

// The tween is made while scene A is being built and belongs to that scene. Loading B must drop it
// at once, so the count is read before any tick; the 120 ticks afterwards outlast its one second.
TEST_F(TweenTest, LeavingTheSceneDropsTweensWithoutCallbacks)
{
    int calls = 0;
    zk::SceneManager::Register("A", [&](zk::Scene& s) {
        zk::Transform& t = s.CreateObject("mover").transform();
        Tweens::LocalMoveX(t, 1.0f, 1.0f).OnComplete([&] { ++calls; });
    });
    zk::SceneManager::Register("B", [](zk::Scene&) {});
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow("A"));
    engine.Ticks(10);
    EXPECT_EQ(Tweens::Count(), 1u);
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow("B"));
    EXPECT_EQ(Tweens::Count(), 0u);
    engine.Ticks(120);
    EXPECT_EQ(calls, 0);
}

} // namespace
