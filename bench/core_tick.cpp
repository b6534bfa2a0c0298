// Costs of the engine core's per-frame work: a tick over many components, a
// routine resume, a pool spawn and return. Each benchmark also reports heap
// allocations per iteration (counted by a replaced operator new).

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>

namespace {

// The empty Update leaves only the engine's own cost of calling a component.
class Empty : public zk::Component {
protected:
    void Update() override {}
};

// The caller reads the count just before its loop and calls this straight after it. The benchmark
// library divides the difference by the iterations: 500 allocations over 1,000 passes show as 0.5.
void ReportAllocations(benchmark::State& state, uint64_t before)
{
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(zk::testing::AllocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}

void BM_TickEmptyComponents(benchmark::State& state)
{
    zk::Log::SetStderrEnabled(false);
    zk::Engine engine;
    auto& scene = zk::SceneManager::Active();
    for (int64_t i = 0; i < state.range(0); ++i)
        scene.CreateObject("o").AddComponent<Empty>();
    // Ten ticks first, so work done once for new components stays out of the time and the
    // allocation count.
    engine.Ticks(10);
    uint64_t before = zk::testing::AllocationCount();
    for (auto _ : state)
        engine.Tick();
    ReportAllocations(state, before);
    // Items are component updates, 10,000 for each tick.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickEmptyComponents)->Arg(10000);

// Never finishes, so the number of routines stays the same throughout and each one waits again for
// the next frame after every resume.
zk::Routine EveryFrame()
{
    for (;;)
        co_await zk::NextFrame();
}

void BM_RoutineResume(benchmark::State& state)
{
    zk::Log::SetStderrEnabled(false);
    zk::Engine engine;
    auto& scene = zk::SceneManager::Active();
    // All the routines hang on one component, so its own Update adds a single call per tick beside
    // the 1,000 resumes.
    auto& host = scene.CreateObject("host").AddComponent<Empty>();
    for (int64_t i = 0; i < state.range(0); ++i)
        host.StartRoutine(EveryFrame());
    engine.Ticks(10);
    uint64_t before = zk::testing::AllocationCount();
    for (auto _ : state)
        engine.Tick();
    ReportAllocations(state, before);
    // Items are routine resumes: the per-resume cost is the inverse of the rate.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineResume)->Arg(1000);

void BM_PoolSpawnAndReturn(benchmark::State& state)
{
    zk::Log::SetStderrEnabled(false);
    zk::Engine engine;
    zk::Resources::Clear();
    // The template is a parent with one child, each with a component, so a spawn handles a small
    // hierarchy rather than a lone object.
    auto& t = zk::Resources::RegisterTemplate("Puff", [](zk::GameObject& root) {
        root.AddComponent<Empty>();
        root.scene().CreateObject("child", &root.transform()).AddComponent<Empty>();
    });
    auto& pool = zk::SceneManager::Active().CreateObject("Pools").AddComponent<zk::ObjectPool>("Pools");
    // One instance is enough, because each pass returns its object before the next one spawns.
    pool.Hold(t, 1);
    uint64_t before = zk::testing::AllocationCount();
    for (auto _ : state) {
        zk::GameObject* o = pool.Spawn("Puff", {1, 2, 3}, zk::IdentityQuat());
        pool.Despawn(*o);
    }
    ReportAllocations(state, before);
    zk::Resources::Clear();
}
BENCHMARK(BM_PoolSpawnAndReturn);

} // namespace

BENCHMARK_MAIN();
