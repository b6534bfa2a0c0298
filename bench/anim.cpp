// Cost of animation per tick: a crowd of baked citizens (one part each), a
// few rigged ones, and the zarvoks' pose states, at the sizes a level uses.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "scenes/models/CitizenModels.h"
#include "scenes/models/ZarvokModel.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zarvok::models;

void CrowdAnimation(benchmark::State& state)
{
    zk::Log::SetStderrEnabled(false);
    zk::Engine engine;
    zk::Scene& s = zk::SceneManager::Active();
    const int citizens = int(state.range(0)), zarvoks = int(state.range(1));
    for (int i = 0; i < citizens; ++i) {
        CitizenParts p = BuildCitizen(s.CreateObject("Citizen"), CitizenKind(i % CitizenKindCount), i);
        p.Baked->Play(i % 4 ? 1 : 0);
    }
    for (int i = 0; i < zarvoks; ++i) {
        ZarvokParts p = BuildZarvok(s.CreateObject("Zarvok"), i % 16);
        p.Animator->SetBool("IsRun", true);
        p.Animator->SetBool("IsBite", i % 2 == 0);
    }
    engine.Ticks(5);
    for (auto _ : state)
        engine.Tick();
    zk::SceneManager::Shutdown();
}

// Ticks with the crowd standing still (no animation components) as the baseline.
void CrowdStill(benchmark::State& state)
{
    zk::Log::SetStderrEnabled(false);
    zk::Engine engine;
    zk::Scene& s = zk::SceneManager::Active();
    for (int i = 0; i < int(state.range(0)); ++i)
        s.CreateObject("Citizen").transform().SetPosition({float(i), 0, 0});
    engine.Ticks(5);
    for (auto _ : state)
        engine.Tick();
    zk::SceneManager::Shutdown();
}

} // namespace

BENCHMARK(CrowdAnimation)->Args({100, 4})->Args({300, 10})->Args({1000, 10})->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdStill)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
