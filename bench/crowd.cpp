// One crowd update at 100, 300 and 1,000 wandering agents. The map grows with
// the crowd (same density), as a spread-out city does; the second argument
// picks the steering quality (0 none, 1 low, 2 medium).
//
// Instructions per call (release build), divided by the call count that callgrind_annotate shows:
//   valgrind --tool=callgrind --toggle-collect='zk::NavService::Step(float)'
//     build/release/bench/bench_crowd --benchmark_filter='BM_CrowdUpdate/100/0$' --benchmark_min_time=0.05
//   callgrind_annotate --inclusive=yes callgrind.out.<pid>

#include "NavBenchLevel.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavService.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zk;

void BM_CrowdUpdate(benchmark::State& state)
{
    const int agents = static_cast<int>(state.range(0));
    const auto quality = static_cast<AvoidanceQuality>(state.range(1));
    // 100 agents on 160 m; the area grows with the count.
    const float side = zkbench::CitySideFor(agents);
    Log::SetStderrEnabled(false);
    Engine engine;
    NavService& nav = SceneManager::Active().Service<NavService>();
    nav.SetCapacity(agents);
    if (!nav.LoadNavMesh(zkbench::CityNavMesh(side))) {
        state.SkipWithError("bake failed");
        return;
    }
    Rng rng(3);
    std::vector<NavAgent*> crowd;
    auto randomPoint = [&] {
        NavHit hit;
        for (;;) {
            Vec3 p(rng.Range(-side * 0.5f, side * 0.5f), 0.0f, rng.Range(-side * 0.5f, side * 0.5f));
            if (nav.SamplePosition(p, 2.0f, NavArea::WalkableMask, hit))
                return hit.Position;
        }
    };
    for (int i = 0; i < agents; ++i) {
        GameObject& o = SceneManager::Active().CreateObject("Citizen");
        o.transform().SetPosition(randomPoint());
        auto& a = o.AddComponent<NavAgent>();
        a.SetRadius(0.3f);
        a.SetSpeed(3.0f);
        a.SetAvoidance(quality);
        crowd.push_back(&a);
    }
    // Citizens wander to points near themselves (within 20 m), as they do in play.
    auto wanderFrom = [&](NavAgent& a) {
        NavHit hit;
        for (;;) {
            Vec3 p = a.transform().Position() + Vec3(rng.Range(-20.0f, 20.0f), 0.0f, rng.Range(-20.0f, 20.0f));
            if (nav.SamplePosition(p, 2.0f, NavArea::WalkableMask, hit))
                return hit.Position;
        }
    };
    for (NavAgent* a : crowd) {
        a->SetDestination(wanderFrom(*a));
    }
    // Settle the initial path requests; then new targets every few seconds, as citizens wander.
    for (int i = 0; i < 120; ++i)
        nav.Step(Time::TickSeconds);
    // Each agent gets a new target about every 3 s.
    double due = 0.0;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (due += agents / 180.0; due >= 1.0; due -= 1.0)
            {
            NavAgent& a = *crowd[next++ % crowd.size()];
            a.SetDestination(wanderFrom(a));
        }
        state.ResumeTiming();
        nav.Step(Time::TickSeconds);
    }
    state.counters["side_m"] = side;
}
BENCHMARK(BM_CrowdUpdate)
    ->ArgsProduct({{100, 300, 1000}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
