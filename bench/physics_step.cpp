// One physics step of a city: 200 static buildings, 100 citizen colliders moved
// by the game each tick, 10 character bodies and 50 debris bodies kept in flight.
// BM_PhysicsStep times the step alone; BM_CharacterMoves the ten Move calls.
//
// Instructions per call (release build), divided by the call count that callgrind_annotate shows:
//   valgrind --tool=callgrind --toggle-collect='zk::PhysicsWorld::Step(float)'
//     build/release/bench/bench_physics_step --benchmark_filter='BM_PhysicsStep' --benchmark_min_time=0.05
//   callgrind_annotate --inclusive=yes callgrind.out.<pid>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace zk;

// Builds a fixed scene of box buildings, capsule citizens, character bodies and small debris, then
// times the world step, the character moves and a sphere query on it separately. The constructor
// fills the active scene and keeps plain pointers to the parts that later code moves or queries.
// GameMoves advances the shared tick count and MoveCharacters reads it to pick a direction, so the
// first has to run before the second in each round. Each benchmark run builds its own City and so
// starts again from the same seed and tick 0.
struct City {
    Engine engine;
    std::vector<GameObject*> citizens;
    std::vector<CharacterBody*> characters;
    std::vector<RigidBody*> debris;
    int tick = 0;

    City()
    {
        Log::SetStderrEnabled(false);
        Scene& s = SceneManager::Active();
        GameObject& ground = s.CreateObject("Ground");
        // Half the slab's thickness below zero puts its top at y = 0, the level the buildings
        // stand on.
        ground.transform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<BoxCollider>(Vec3(220.0f, 1.0f, 220.0f));
        // One seeded generator feeds first the building heights, then the citizen positions. An
        // extra draw anywhere shifts all later values, giving a different city whose timings no
        // longer compare with earlier ones.
        Rng rng(7);
        for (int i = 0; i < 200; ++i) {
            GameObject& b = s.CreateObject("Building");
            float h = rng.Range(6.0f, 30.0f);
            // Fifteen to a row, 13.5 apart: building 16 stands at x = -81.5, z = -81.5. The boxes
            // are 8 wide, which leaves lanes of 5.5 between them.
            b.transform().SetPosition(Vec3(-95.0f + 13.5f * (i % 15), h * 0.5f, -95.0f + 13.5f * (i / 15)));
            b.AddComponent<BoxCollider>(Vec3(8.0f, h, 8.0f));
            b.SetLayer(9);
        }
        for (int i = 0; i < 100; ++i) {
            GameObject& c = s.CreateObject("Citizen");
            c.SetLayer(8);
            c.transform().SetPosition(Vec3(rng.Range(-100.0f, 100.0f), 0.0f, rng.Range(-100.0f, 100.0f)));
            c.AddComponent<CapsuleCollider>(0.3f, 1.6f).SetCenter(Vec3(0.0f, 0.8f, 0.0f));
            citizens.push_back(&c);
        }
        for (int i = 0; i < 10; ++i) {
            GameObject& z = s.CreateObject("Zarvok");
            // The row starts just outside the first buildings, whose near faces are at z = -99.
            // Body 0 at x = -90 faces the lane from -91 to -85.5, while body 1 at x = -70 faces a
            // wall, so both free and blocked moves occur.
            z.transform().SetPosition(Vec3(-90.0f + 20.0f * i, 0.0f, -101.0f));
            auto& body = z.AddComponent<CharacterBody>(1.0f, 3.0f);
            body.SetCenter(Vec3(0.0f, 1.5f, 0.0f));
            auto& bite = z.AddComponent<BoxCollider>(Vec3(2.5f, 2.5f, 3.0f));
            bite.SetTrigger(true);
            bite.SetCenter(Vec3(0.0f, 1.5f, 0.5f));
            characters.push_back(&body);
        }
        for (int i = 0; i < 50; ++i) {
            GameObject& d = s.CreateObject("Debris");
            d.transform().SetPosition(Vec3(-100.0f + 4.0f * i, 2.0f, 102.0f + (i % 3)));
            d.AddComponent<BoxCollider>(Vec3(0.4f));
            d.SetLayer(12);
            debris.push_back(&d.AddComponent<RigidBody>());
        }
        engine.Tick();
    }

    // What the game does between steps: crowd moves citizens, debris is thrown again.
    void GameMoves()
    {
        ++tick;
        for (size_t i = 0; i < citizens.size(); ++i) {
            Transform& t = citizens[i]->transform();
            // The heading turns 0.05 radians a tick and the step is 0.05 long, so a citizen walks
            // a circle of radius about 1 in some 126 ticks and stays near its start. Adding i
            // gives neighbours different headings.
            float a = 0.05f * static_cast<float>(tick) + static_cast<float>(i);
            t.SetPosition(t.Position() + Vec3(std::cos(a), 0.0f, std::sin(a)) * 0.05f);
        }
        if (tick % 60 == 0)
            for (RigidBody* d : debris) {
                d->AddForce(Vec3(0.0f, 4.0f, 1.0f), ForceMode::Impulse);
                d->AddTorque(Vec3(0.0f, 0.0f, 0.05f), ForceMode::Impulse);
            }
    }

    void MoveCharacters()
    {
        for (size_t i = 0; i < characters.size(); ++i) {
            // The direction flips every 240 ticks, about 40 units of walking if nothing is in the
            // way. The constant downward part presses the body onto the ground.
            float dir = (tick / 240) % 2 == 0 ? 1.0f : -1.0f;
            characters[i]->Move(Vec3(0.0f, -0.17f, 0.17f * dir));
        }
    }
};

void BM_PhysicsStep(benchmark::State& state)
{
    City city;
    PhysicsWorld& world = SceneManager::Active().Service<PhysicsWorld>();
    // The warm-up ends on tick 120, right after the second debris throw, so timing starts with
    // bodies already in motion.
    for (int i = 0; i < 120; ++i) {
        city.GameMoves();
        city.MoveCharacters();
        world.Step(Time::TickSeconds);
    }
    for (auto _ : state) {
        state.PauseTiming();
        city.GameMoves();
        city.MoveCharacters();
        state.ResumeTiming();
        world.Step(Time::TickSeconds);
    }
    // A snapshot after the last timed step, not an average; it depends on how long ago the last
    // throw was.
    int awake = 0;
    for (RigidBody* d : city.debris)
        awake += d->IsSleeping() ? 0 : 1;
    state.counters["awake_debris"] = awake;
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_CharacterMoves(benchmark::State& state)
{
    City city;
    PhysicsWorld& world = SceneManager::Active().Service<PhysicsWorld>();
    for (auto _ : state) {
        state.PauseTiming();
        city.GameMoves();
        world.Step(Time::TickSeconds);
        state.ResumeTiming();
        // One iteration covers all ten bodies, so the time of a single Move is a tenth of the
        // reported figure.
        city.MoveCharacters();
    }
}
BENCHMARK(BM_CharacterMoves)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state)
{
    City city;
    PhysicsWorld& world = SceneManager::Active().Service<PhysicsWorld>();
    std::vector<Collider*> hits;
    hits.reserve(64);
    size_t found = 0;
    for (auto _ : state) {
        for (CharacterBody* c : city.characters)
            found += world.OverlapSphere(c->WorldCenter() + Vec3(0.0f, 0.0f, 1.5f), 2.0f, 1u << 8, hits);
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
