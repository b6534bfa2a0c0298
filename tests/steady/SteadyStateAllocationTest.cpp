// Steady play must not touch the heap: ticking components, waiting routines
// (and routines started and finished again), and pool reuse.

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Changes its transform every tick, so the measured frames include transform updates.
class Spinner : public zk::Component {
public:
    float Angle = 0.0f;

protected:
    void Update() override
    {
        Angle += 1.0f;
        transform().SetLocalEulerAngles({0.0f, Angle, 0.0f});
    }
};

// Never finishes, so it stands for routines that wait and wake again. The counter is held by
// reference and must outlive the routine.
zk::Routine Blink(int& counter)
{
    for (;;) {
        co_await zk::Wait(0.1f);
        ++counter;
    }
}

// Ends after one frame, which makes the start and end of a routine part of the measured load.
zk::Routine Short(int& counter)
{
    co_await zk::NextFrame();
    ++counter;
}

class Recycler : public zk::Component {
public:
    // Must be set before the first tick, as Update uses it unchecked.
    zk::ObjectPool* Pool = nullptr;
    int Finished = 0;

protected:
    void Update() override
    {
        // Every frame: a spawn, a return, and a routine started that ends next frame.
        zk::GameObject* o = Pool->Spawn("Puff", {1.0f, 0.0f, 2.0f}, zk::IdentityQuat());
        // Returned in the same frame, so one pooled object at a time is enough.
        Pool->Despawn(*o);
        StartRoutine(Short(Finished));
    }
};

// Shows that the counter works; with a dead counter, the zero expected below would prove nothing.
TEST(SteadyStateAllocationTest, CounterSeesAllocations)
{
    uint64_t before = zk::testing::AllocationCount();
    auto p = std::make_unique<int>(1);
    EXPECT_GT(zk::testing::AllocationCount(), before);
}

TEST(SteadyStateAllocationTest, TicksRoutinesAndPoolReuseDoNotAllocate)
{
    zk::Engine engine;
    zk::Resources::Clear();
    auto& puff = zk::Resources::RegisterTemplate("Puff", [](zk::GameObject&) {});
    zk::Scene& scene = zk::SceneManager::Active();
    auto& pool = scene.CreateObject("Pools").AddComponent<zk::ObjectPool>("Pools");
    pool.Hold(puff, 4);
    int blinks = 0;
    for (int i = 0; i < 1000; ++i) {
        auto& o = scene.CreateObject("spinner");
        auto& s = o.AddComponent<Spinner>();
        if (i % 10 == 0)
            s.StartRoutine(Blink(blinks));
    }
    auto& recycler = scene.CreateObject("recycler").AddComponent<Recycler>();
    recycler.Pool = &pool;

    engine.Ticks(120); // warm up: vectors reach their working capacity
    uint64_t before = zk::testing::AllocationCount();
    engine.Ticks(600);
    // Taken before the expectations, so that nothing they allocate is counted.
    uint64_t allocations = zk::testing::AllocationCount() - before;
    EXPECT_EQ(allocations, 0u);
    // One spinner in ten blinks, so 100 routines must average over 60 wakes in the 720 ticks.
    EXPECT_GT(blinks, 100 * 60);
    EXPECT_GT(recycler.Finished, 600);
    // Removes the template from the shared registry, so later tests do not find it.
    zk::Resources::Clear();
}

} // namespace
