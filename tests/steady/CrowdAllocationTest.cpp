// A level's crowd in steady play must not touch the heap: a hundred people
// wandering and fleeing on the navmesh, people eaten and replaced at once,
// and buildings and vehicles rammed until they fall.

#include "city/Building.h"
#include "city/CityFixture.h"
#include "city/Vehicle.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/CountingAllocator.h"

namespace zarvok::test {
namespace {

class CrowdAllocationTest : public CityFixture {};

// Kills a person now and then and rams the buildings, as a zarvok would.
class Eater : public zk::Component {
public:
    std::vector<zk::Ref<Building>> Buildings;
    int Eaten = 0;
    int Hits = 0;

protected:
    void Update() override
    {
        const uint64_t frame = zk::Time::FrameCount();
        if (frame % 7 == 0) {
            auto& list = LevelSpawnEnemy::Instance().EnemySpawnList();
            if (!list.empty())
                if (EnemyController* e = list[frame % list.size()].Get()) {
                    e->Death();
                    ++Eaten;
                }
        }
        if (frame % 11 == 0)
            for (auto& b : Buildings)
                if (Building* building = b.Get(); building && !building->IsDeath()) {
                    building->UpdateHealth(1.0f, building->transform().Position());
                    ++Hits;
                    break;
                }
    }
};

TEST_F(CrowdAllocationTest, ACrowdThatWandersFleesDiesAndIsReplacedDoesNotAllocate)
{
    zk::Scene& scene = zk::SceneManager::Active();
    scene.Service<zk::PhysicsWorld>();
    zk::GameObject& player = MakePlayer(Vec3(0.0f));
    std::vector<Vec3> points;
    for (int i = 0; i < 30; ++i)
        points.emplace_back(-40.0f + 8.0f * static_cast<float>(i % 10), 0.0f, -30.0f + 25.0f * static_cast<float>(i / 10));
    LevelSpawnEnemy& spawner = MakeSpawner(points, 100);
    spawner.StartSpawn();
    spawner.StartMoveEnemy();

    auto& eater = scene.CreateObject("Eater").AddComponent<Eater>();
    for (int i = 0; i < 40; ++i) {
        zk::ConstructionScope build;
        auto& o = scene.CreateObject("Building");
        o.transform().SetPosition(Vec3(-45.0f + 2.0f * static_cast<float>(i), 1.0f, 45.0f));
        o.AddComponent<zk::BoxCollider>(Vec3(1.0f, 2.0f, 1.0f));
        auto& b = o.AddComponent<Building>();
        b.MaxHealth = 1000; // rammed, shaken, never destroyed in this run
        auto& holder = scene.CreateObject("HealthBar", &o.transform());
        auto& bar = holder.AddComponent<BuildingHealthBar>();
        bar.Bar = &scene.CreateObject("Fill", &holder.transform());
        b.HealthBar = &bar;
        eater.Buildings.emplace_back(b);
    }

    // Warm up: the pools, the scheduler and the crowd reach their working size.
    for (int i = 0; i < 600; ++i) {
        player.transform().SetPosition(Vec3(20.0f * std::sin(0.01f * static_cast<float>(i)), 0.0f, 0.0f));
        engine.Tick();
    }
    const int eatenBefore = eater.Eaten;
    const uint64_t before = zk::testing::AllocationCount();
    for (int i = 600; i < 1200; ++i) {
        player.transform().SetPosition(Vec3(20.0f * std::sin(0.01f * static_cast<float>(i)), 0.0f, 0.0f));
        engine.Tick();
    }
    const uint64_t allocations = zk::testing::AllocationCount() - before;
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(eater.Eaten - eatenBefore, 50);
    EXPECT_GT(eater.Hits, 50);
    EXPECT_EQ(spawner.EnemySpawnList().size(), 100u);
    int fleeing = 0;
    for (auto& r : spawner.EnemySpawnList())
        fleeing += r->IsFlee() ? 1 : 0;
    EXPECT_GT(fleeing, 0) << "the player walked through the crowd";
}

} // namespace
} // namespace zarvok::test
