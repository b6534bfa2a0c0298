// Campaign levels played headless by the built-in player: level 33 (100
// citizens, two rivals, a 6x6-block city), level 57 (three rivals, atom bombs
// every 26 s on a 7x7-block city) and level 60 (seven rivals and a plane on a
// 7x7-block city), the heaviest of those with bombs and with planes. Reports
// the cost of one tick in steady play, with heap allocations per tick, and the
// cost of getting level 33 ready (loading the scene and its level template up
// to the first tick).
//
// Instructions per tick under callgrind (release build):
//   valgrind --tool=callgrind --toggle-collect='zk::Engine::Tick()'
//     build/release/bench/bench_level_run --benchmark_filter=BM_LevelTick/57 --benchmark_min_time=0.5
//   callgrind_annotate --inclusive=yes callgrind.out.<pid>   (divide by the call count)
// Level ready: --toggle-collect='zarvok::bench::LoadLevel()' with --benchmark_filter=BM_LevelReady.
// Peak memory of a whole run: /usr/bin/time -v build/release/zarvok --headless --level 33 --autoplay
//   --max-seconds 120 --data-dir /tmp/zarvok-bench

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "scenes/SceneRegistry.h"
#include "support/AutoplayLevel.h"
#include "support/CountingAllocator.h"
#include "vocab/Constants.h"

#include <benchmark/benchmark.h>

namespace zarvok::bench {

constexpr int Level = 33;

__attribute__((noinline)) void LoadLevel()
{
    RegisterScenes();
    zk::SceneManager::LoadSceneNow(Constants::GameScene);
}

void Prepare(int level = Level)
{
    zk::Log::SetStderrEnabled(false);
    test::PrepareAutoplay(level);
}

void BM_LevelTick(benchmark::State& state)
{
    zk::Engine engine;
    Prepare(static_cast<int>(state.range(0)));
    LoadLevel();
    engine.Ticks(1200); // twenty seconds of play: pools and lists at their working size
    const uint64_t before = zk::testing::AllocationCount();
    int64_t ticks = 0;
    for (auto _ : state) {
        engine.Tick();
        ++ticks;
    }
    state.counters["allocs/tick"] =
        static_cast<double>(zk::testing::AllocationCount() - before) / static_cast<double>(ticks);
    // Simulated seconds per wall second: 1/60 s of play per tick.
    state.counters["sim_s_per_s"] = benchmark::Counter(static_cast<double>(ticks) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelTick)->Arg(Level)->Arg(57)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_LevelReady(benchmark::State& state)
{
    for (auto _ : state) {
        zk::Engine engine;
        Prepare();
        LoadLevel();
        engine.Tick();
    }
}
BENCHMARK(BM_LevelReady)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace zarvok::bench

BENCHMARK_MAIN();
