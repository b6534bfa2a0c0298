// An arena match played headless by the built-in player: ten zarvoks, the
// map's citizens and, on map 2, its bombs. Reports the cost of one tick in
// steady play with heap allocations per tick, per map.
//
// Instructions per steady tick under callgrind (release build), the warm-up left out:
//   valgrind --tool=callgrind --toggle-collect='zarvok::bench::SteadyTick(zk::Engine&)'
//     build/release/bench/bench_arena_run --benchmark_filter='BM_ArenaTick/1$' --benchmark_min_time=0.5
//   callgrind_annotate --inclusive=yes --tree=caller callgrind.out.<pid>   (divide by the call count)
// Simulated seconds per wall second of a whole match:
//   build/release/zarvok --headless --arena 1 --autoplay --seed 1 --report -   (simSeconds / wallSeconds)

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "scenes/SceneRegistry.h"
#include "support/AutoplayLevel.h"
#include "support/CountingAllocator.h"
#include "vocab/Constants.h"

#include <benchmark/benchmark.h>

namespace zarvok::bench {

__attribute__((noinline)) void SteadyTick(zk::Engine& engine) { engine.Tick(); }

void BM_ArenaTick(benchmark::State& state)
{
    zk::Engine engine;
    zk::Log::SetStderrEnabled(false);
    RegisterScenes();
    test::PrepareArenaAutoplay(static_cast<int>(state.range(0)));
    zk::SceneManager::LoadSceneNow(Constants::GameScene);
    engine.Ticks(1200); // twenty seconds of play: pools and lists at their working size
    const uint64_t before = zk::testing::AllocationCount();
    int64_t ticks = 0;
    for (auto _ : state) {
        SteadyTick(engine);
        ++ticks;
    }
    state.counters["allocs/tick"] =
        static_cast<double>(zk::testing::AllocationCount() - before) / static_cast<double>(ticks);
    state.counters["sim_s_per_s"] = benchmark::Counter(static_cast<double>(ticks) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArenaTick)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace zarvok::bench

BENCHMARK_MAIN();
