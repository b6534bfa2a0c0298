// One game tick of a level's citizens at 100, 300 and 1,000 people: the crowd
// update, every wander and flee routine, the player's zarvok walking through
// the crowd, and one person eaten (splash, replacement) every 7 ticks. The map
// grows with the crowd, as in the crowd benchmark. Reports allocations per
// tick (expected 0).
//
//   build/release/bench/bench_citizens
// Instructions per tick under callgrind:
//   valgrind --tool=callgrind --toggle-collect='zk::Engine::Tick()'
//     build/release/bench/bench_citizens --benchmark_filter='BM_CitizenTick/100$' --benchmark_min_time=0.05
//   callgrind_annotate --inclusive=yes callgrind.out.<pid>

#include "NavBenchLevel.h"

#include "city/EnemyController.h"
#include "city/EnemyScheduler.h"
#include "city/LevelSpawnEnemy.h"
#include "common/PoolConstants.h"
#include "common/effects/Explosion.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavService.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "support/CountingAllocator.h"
#include "zarvok/DinoController.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace zarvok;
using zk::Vec3;

// Builds a whole level by hand, in order: navmesh, pools, player, spawn points, spawner. It then
// drives that level with one step function, used first to warm up and then for the timed loop.
void BM_CitizenTick(benchmark::State& state)
{
    const int people = static_cast<int>(state.range(0));
    // Gives 160 m for 100 people, 280 m for 300 (277.1 rounded to 14 blocks) and 500 m for 1,000
    // (506.0 rounded to 25 blocks).
    const float side = zkbench::CitySideFor(people);
    zk::Log::SetStderrEnabled(false);
    zk::Engine engine;
    zk::Resources::Clear();
    zk::Scene& scene = zk::SceneManager::Active();
    auto& nav = scene.Service<zk::NavService>();
    nav.SetCapacity(people + 8);
    // CityNavMesh returns an empty file when its bake failed, so that failure surfaces here and
    // ends the run before any citizen is made.
    if (!nav.LoadNavMesh(zkbench::CityNavMesh(side))) {
        state.SkipWithError("bake failed");
        return;
    }
    auto& pool = scene.CreateObject("Pools").AddComponent<zk::ObjectPool>("Pools");
    for (std::string_view name : {PoolConstants::EnemyBite, PoolConstants::EnemyBiteNoBlood})
        pool.Hold(zk::Resources::RegisterTemplate(std::string(name), [](zk::GameObject& r) {
            r.AddComponent<Explosion>().TimeDestroy = 1.0f;
        }), 8);
    const zk::Template& person = zk::Resources::RegisterTemplate("Citizen", [](zk::GameObject& r) {
        r.AddComponent<zk::NavAgent>().SetRadius(0.35f);
        auto& e = r.AddComponent<EnemyController>();
        e.AnimatorType = GameEnum::EnemyAnimatorType::None;
        e.Speed = 3.0f;
        e.RadiusMovement = 10.0f;
        e.DistanceForFlee = 8.0f;
        e.MultiplierFlee = 2.0f;
    });
    // Held before the spawner starts, so the crowd and its replacements can come from the pool,
    // with four to spare.
    pool.Hold(person, people + 4);

    auto& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
    gm.SetEnabled(false); // only holds the player's zarvok here
    auto& player = scene.CreateObject("Player");
    gm.Dino = &player.AddComponent<DinoController>();

    auto& content = scene.CreateObject("SpawnPoints");
    const int blocks = static_cast<int>(side / 20.0f);
    // The <= gives one more point than blocks along each axis: 81 points for 160 m, from -80 to
    // 80. Points lie on the street crossings, 10 m from the nearest building centres on each axis,
    // so none falls inside an 8 m building.
    for (int i = 0; i <= blocks; ++i)
        for (int j = 0; j <= blocks; ++j)
            scene.CreateObject("Point", &content.transform())
                .transform()
                .SetPosition(Vec3(-side * 0.5f + 20.0f * static_cast<float>(i), 0.0f,
                                  -side * 0.5f + 20.0f * static_cast<float>(j)));
    // The spawner's fields are filled in before Init, and spawning starts before the citizens are
    // told to move.
    auto& spawner = scene.CreateObject("LevelSpawnEnemy").AddComponent<LevelSpawnEnemy>();
    spawner.Content = &content;
    spawner.EnemyList = {&person};
    spawner.MaxEnemy = people;
    spawner.Init();
    spawner.StartSpawn();
    spawner.StartMoveEnemy();

    uint64_t tick = 0;
    // Warm-up and timed loop share this tick counter, so the player's path and the rhythm of
    // deaths carry on without a jump when timing starts.
    auto step = [&] {
        const float t = static_cast<float>(tick) / 60.0f;
        // The player stays within 0.3 of the side from the centre on each axis (48 m on a 160 m
        // map). The two different rates keep the path from being a plain circle, so it sweeps
        // through different parts of the crowd.
        player.transform().SetPosition(Vec3(0.3f * side * std::sin(0.2f * t), 0.0f, 0.3f * side * std::cos(0.13f * t)));
        if (tick % 7 == 0) {
            // The list is fetched afresh for each death and must not be empty, as its size is the
            // divisor. The index moves with the tick: with 100 entries, tick 7 picks entry 7 and
            // tick 105 picks entry 5. An entry that yields null is passed over.
            const auto& list = spawner.EnemySpawnList();
            if (EnemyController* e = list[tick % list.size()].Get())
                e->Death();
        }
        engine.Tick();
        ++tick;
    };
    for (int i = 0; i < 300; ++i) // warm up: routines spread out, pools at size
        step();
    // Read after the warm-up, so allocations made while pools and lists grow are not counted.
    const uint64_t allocationsBefore = zk::testing::AllocationCount();
    uint64_t ticks = 0;
    for (auto _ : state) {
        step();
        ++ticks;
    }
    state.counters["allocs/tick"] =
        static_cast<double>(zk::testing::AllocationCount() - allocationsBefore) / static_cast<double>(ticks);
    // A snapshot of the routines at the end of the run, not an average.
    state.counters["routines"] = static_cast<double>(EnemyScheduler::Current().Count());
    // The next crowd size registers the same template names, so they are cleared here as well as
    // at the start.
    zk::Resources::Clear();
}
BENCHMARK(BM_CitizenTick)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
