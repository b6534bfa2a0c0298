/*
 * Runs coroutines under a ticking engine and checks when they resume, what ends them and who owns
 * them. The fixture's tests start routines on a component, and engine.Tick both moves time on and
 * resumes them. The scheduler tests drive a scheduler of their own, so they tick the engine first
 * and then the scheduler. Record notes the frame number at each resume, so a stopped routine shows
 * as a vector that no longer grows.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Host : public zk::Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the engine exists before the host's initializer
    // asks for the active scene.
    zk::Engine engine;
    Host& host = zk::SceneManager::Active().CreateObject("host").AddComponent<Host>();
};

// The vector is held by reference across the waits, so it has to outlive the routine; the other
// two arguments are copied into the coroutine frame.
zk::Routine Record(std::vector<uint64_t>& frames, float seconds, int times)
{
    for (int i = 0; i < times; ++i) {
        co_await zk::Wait(seconds);
        frames.push_back(zk::Time::FrameCount());
    }
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesOnTime)
{
    int steps = 0;
    // A coroutine lambda reaches its captures through the closure object, so the closure is a
    // named local that outlives the waits.
    auto routine = [&]() -> zk::Routine {
        ++steps;
        co_await zk::Wait(1.0f);
        ++steps;
    };
    host.StartRoutine(routine());
    EXPECT_EQ(steps, 1);
    // A tick is 1/60 of a second: after 59 the one-second wait is just short, and the 60th ends
    // it.
    engine.Ticks(59);
    EXPECT_EQ(steps, 1);
    engine.Tick();
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot)
{
    bool scaled = false, real = false;
    auto s = [&]() -> zk::Routine {
        co_await zk::Wait(0.5f);
        scaled = true;
    };
    auto r = [&]() -> zk::Routine {
        co_await zk::WaitRealtime(0.5f);
        real = true;
    };
    host.StartRoutine(s());
    host.StartRoutine(r());
    zk::Time::SetTimeScale(0.0f);
    engine.Ticks(60);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    // At scale 0.05 the half-second wait takes 0.5 / 0.05 = 10 seconds of ticks, which is 600; the
    // 60 frozen ticks added nothing. Checking after 599 and 601 leaves a tick for float rounding.
    zk::Time::SetTimeScale(0.05f);
    engine.Ticks(599);
    EXPECT_FALSE(scaled);
    engine.Ticks(2);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, EveryWaitLastsAtLeastOneFrame)
{
    std::vector<uint64_t> frames;
    host.StartRoutine(Record(frames, 0.0f, 3));
    EXPECT_TRUE(frames.empty());
    engine.Ticks(3);
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, NextFrameAndWaitUntil)
{
    int stage = 0;
    bool go = false;
    auto routine = [&]() -> zk::Routine {
        co_await zk::NextFrame();
        stage = 1;
        co_await zk::WaitUntil([&] { return go; });
        stage = 2;
    };
    host.StartRoutine(routine());
    engine.Tick();
    EXPECT_EQ(stage, 1);
    engine.Ticks(10);
    EXPECT_EQ(stage, 1);
    go = true;
    engine.Tick();
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, StartByNameStopsTheOlderOne)
{
    std::vector<uint64_t> first, second;
    host.StartRoutine("Blink", Record(first, 0.1f, 100));
    engine.Ticks(12);
    host.StartRoutine("Blink", Record(second, 0.1f, 100));
    // The first routine is already replaced here, so its count must hold still while the second,
    // at 6 or 7 ticks a wait, gets past 5 records in 60 ticks.
    size_t firstCount = first.size();
    EXPECT_TRUE(host.IsRoutineRunning("Blink"));
    engine.Ticks(60);
    EXPECT_EQ(first.size(), firstCount);
    EXPECT_GT(second.size(), 5u);
    host.StopRoutine("Blink");
    EXPECT_FALSE(host.IsRoutineRunning("Blink"));
    size_t secondCount = second.size();
    engine.Ticks(30);
    EXPECT_EQ(second.size(), secondCount);
}

TEST_F(RoutineTest, RoutinesDieWithDisableAndDestroy)
{
    struct Case {
        const char* Name;
        void (*Kill)(Host&);
    };
    const Case cases[] = {
        {"disable component", [](Host& h) { h.SetEnabled(false); }},
        {"deactivate object", [](Host& h) { h.gameObject().SetActive(false); }},
        {"destroy object", [](Host& h) { zk::Destroy(h.gameObject()); }},
        {"stop all", [](Host& h) { h.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        Host& h = zk::SceneManager::Active().CreateObject(c.Name).AddComponent<Host>();
        // Lives for one pass of the loop, so the routine writing to it must have ended before the
        // pass does.
        std::vector<uint64_t> frames;
        h.StartRoutine(Record(frames, 0.0f, 1000));
        engine.Ticks(2);
        c.Kill(h);
        engine.Tick(); // a destroyed object lives to the end of its frame
        size_t count = frames.size();
        engine.Ticks(5);
        EXPECT_EQ(frames.size(), count) << c.Name;
        // The fixture's host has started nothing, so zero means the scene's scheduler dropped the
        // routine and did not merely skip it.
        EXPECT_EQ(zk::SceneManager::Active().Routines().Count(), 0u) << c.Name;
    }
}

TEST_F(RoutineTest, RoutineMayStopItselfOrStartAnother)
{
    int after = 0;
    std::vector<uint64_t> frames;
    auto self = [&]() -> zk::Routine {
        co_await zk::NextFrame();
        host.StartRoutine("child", Record(frames, 0.0f, 2));
        // The body is running when it stops itself: it goes on to the next co_await and is not
        // resumed from there, so `after` stays 0. The child has a name of its own and still makes
        // both its records.
        host.StopRoutine("me");
        co_await zk::NextFrame();
        ++after;
    };
    host.StartRoutine("me", self());
    engine.Ticks(5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(frames.size(), 2u);
}

TEST_F(RoutineTest, InactiveComponentRefusesToStart)
{
    host.gameObject().SetActive(false);
    zk::LogCapture log;
    auto h = host.StartRoutine([]() -> zk::Routine { co_return; }());
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.Contains("not active"));
}

TEST(RoutineSchedulerTest, HandlesAndStopAll)
{
    zk::Engine engine;
    zk::RoutineScheduler scheduler;
    std::vector<uint64_t> a, b;
    auto ha = scheduler.Start(Record(a, 0.0f, 100));
    auto hb = scheduler.Start(Record(b, 0.0f, 100));
    for (int i = 0; i < 3; ++i) {
        engine.Tick();
        scheduler.Tick();
    }
    scheduler.Stop(ha);
    EXPECT_FALSE(scheduler.IsRunning(ha));
    EXPECT_TRUE(scheduler.IsRunning(hb));
    scheduler.StopAll();
    EXPECT_FALSE(scheduler.IsRunning(hb));
    engine.Tick();
    scheduler.Tick();
    EXPECT_EQ(a.size(), 3u);
    EXPECT_EQ(b.size(), 3u);
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST(RoutineSchedulerTest, StopOwnedStopsExactlyTheOwnersRoutinesThroughEveryWayTheyEnd)
{
    zk::Engine engine;
    zk::RoutineScheduler scheduler;
    // `first` and `reused` share the number 7 but differ in the second one, so they stand for
    // successive owners of one slot.
    const zk::HandleId first{7, 1}, second{9, 1}, reused{7, 2}, none{};
    std::vector<uint64_t> a, b, c, d, e;
    auto tick = [&] {
        engine.Tick();
        scheduler.Tick();
    };
    scheduler.Start(Record(a, 0.0f, 1), first); // ends by itself after one tick
    scheduler.Start(Record(b, 0.0f, 100), second);
    auto stopped = scheduler.Start(Record(c, 0.0f, 100), first);
    scheduler.Stop(stopped); // ended by handle
    tick();
    tick();
    EXPECT_EQ(a.size(), 1u);
    // Nothing of `first` is left: the slot's count must have come back to zero,
    // and a later routine of the slot's next owner is stopped by that owner.
    scheduler.StopOwned(first);
    EXPECT_EQ(scheduler.Count(), 1u);
    auto ofReused = scheduler.Start(Record(d, 0.0f, 100), reused);
    auto unowned = scheduler.Start(Record(e, 0.0f, 100), none);
    scheduler.StopOwned(second);
    EXPECT_TRUE(scheduler.IsRunning(ofReused));
    EXPECT_EQ(scheduler.Count(), 2u) << "the second owner's routine stopped, nobody else's";
    scheduler.StopOwned(reused);
    EXPECT_FALSE(scheduler.IsRunning(ofReused));
    EXPECT_TRUE(scheduler.IsRunning(unowned));
    scheduler.StopOwned(none);
    EXPECT_FALSE(scheduler.IsRunning(unowned)) << "an empty owner names the routines started without one";
    tick();
    EXPECT_EQ(b.size(), 2u);
    // This routine started after the previous tick and was stopped before the last one, so it has
    // no record; the second owner's keeps its two.
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(scheduler.Count(), 0u);
}

} // namespace
