// Cost of the services the arena's screens lean on: the internet check the
// matchmaking screen repeats every 0.5 s while offline, and the flag and name
// store's one load at start-up (every country flag decoded, the names read).

#include "app/TavExecute.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"
#include "platform/services/RouteNetworkStatus.h"
#include "platform/ui/Sprite.h"

#include <benchmark/benchmark.h>

namespace {

void BM_InternetCheck(benchmark::State& state)
{
    zk::RouteNetworkStatus status;
    for (auto _ : state)
        benchmark::DoNotOptimize(status.IsInternetReachable());
}
BENCHMARK(BM_InternetCheck);

void BM_FlagAndNameStoreLoad(benchmark::State& state)
{
    zk::Log::SetStderrEnabled(false);
    zk::Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        zarvok::TavExecute::Unload();
        zk::Resources::Clear();
        zk::Sprite::ClearCache(); // decode every flag again, as a fresh start does
        auto& object = zk::SceneManager::Active().CreateObject("TavExecute");
        state.ResumeTiming();
        object.AddComponent<zarvok::TavExecute>();
        state.PauseTiming();
        zk::Destroy(object);
        engine.Tick();
        state.ResumeTiming();
    }
    state.counters["flags"] = static_cast<double>(zarvok::TavExecute::FlagList.size());
    state.counters["names"] = static_cast<double>(zarvok::TavExecute::NameList.size());
    zarvok::TavExecute::Unload();
}
BENCHMARK(BM_FlagAndNameStoreLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
