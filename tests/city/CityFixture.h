#pragma once
// Small city scenes for the citizen, building and vehicle tests: a pool
// "Pools" with a person template and the splash and explosion effects, a
// flat walkable ground, spawn points and the player's zarvok.

#include "city/EnemyAnimation.h"
#include "city/EnemyController.h"
#include "city/EnemyScheduler.h"
#include "city/LevelSpawnEnemy.h"
#include "common/effects/Explosion.h"
#include "common/PoolConstants.h"
#include "data/SettingSave.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/nav/NavBake.h"
#include "platform/nav/NavService.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "platform/store/Settings.h"
#include "support/FlatNavMesh.h"
#include "support/SpawnCounter.h"
#include "vocab/GameSave.h"
#include "vocab/Tags.h"
#include "zarvok/DinoController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zarvok::test {

// Records what a person's animation was last asked to play, when, and how
// many times it was asked (without the heap: the crowd's allocation check
// uses these too).
struct PlayedClip {
    int Clip = -1;
    std::string_view State;
    uint64_t Frame = 0;
};
class RecordingBaked final : public EnemyBakedAnimation {
public:
    PlayedClip Last;
    int Count = 0;
    void PlayClip(int index) override
    {
        Last = {index, {}, zk::Time::FrameCount()};
        ++Count;
    }
};
class RecordingRigged final : public EnemyRiggedAnimation {
public:
    PlayedClip Last;
    int Count = 0;
    void PlayState(std::string_view state) override
    {
        Last = {-1, state, zk::Time::FrameCount()}; // the controller passes literals
        ++Count;
    }
};


struct PersonValues {
    GameEnum::EnemyAnimatorType AnimatorType = GameEnum::EnemyAnimatorType::Baked;
    float Speed = 3.0f;
    float RadiusMovement = 8.0f;
    float DistanceForFlee = 6.0f;
    float MultiplierFlee = 2.0f;
};

class CityFixture : public ::testing::Test {
protected:
    zk::Engine engine;
    zk::ObjectPool* pool = nullptr;
    const zk::Template* person = nullptr;
    PersonValues values;

    void SetUp() override
    {
        zk::Resources::Clear();
        zk::Settings::DeleteAll();
        GameSave::ResetRunState();
        zk::Scene& scene = zk::SceneManager::Active();
        ASSERT_TRUE(scene.Service<zk::NavService>().LoadNavMesh(zktest::FlatNavMesh()));
        pool = &scene.CreateObject("Pools").AddComponent<zk::ObjectPool>("Pools");
        for (std::string_view name : {PoolConstants::EnemyBite, PoolConstants::EnemyBiteNoBlood,
                                      PoolConstants::BuildingExplosion, PoolConstants::VehicleExplosion}) {
            auto& t = zk::Resources::RegisterTemplate(std::string(name), [](zk::GameObject& r) {
                r.AddComponent<SpawnCounter>();
                r.AddComponent<Explosion>().TimeDestroy = 1.0f; // back in the pool by itself
            });
            pool->Hold(t);
        }
        person = &zk::Resources::RegisterTemplate("Citizen", [this](zk::GameObject& r) {
            r.SetTag(Tags::Enemy);
            r.AddComponent<zk::NavAgent>();
            auto& e = r.AddComponent<EnemyController>();
            e.AnimatorType = values.AnimatorType;
            e.Speed = values.Speed;
            e.RadiusMovement = values.RadiusMovement;
            e.DistanceForFlee = values.DistanceForFlee;
            e.MultiplierFlee = values.MultiplierFlee;
            r.AddComponent<RecordingBaked>();
            r.AddComponent<RecordingRigged>();
        });
    }

    void TearDown() override
    {
        GameSave::ResetRunState();
        zk::Settings::DeleteAll();
        zk::Resources::Clear();
    }

    // The player's zarvok at `at`, owned by a game manager of the scene.
    zk::GameObject& MakePlayer(Vec3 at)
    {
        // A game manager with no level to load says so; not news here.
        zk::Log::SetStderrEnabled(false);
        zk::Scene& scene = zk::SceneManager::Active();
        auto& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
        gm.SetEnabled(false); // holds the player's zarvok; no level to start
        auto& dino = scene.CreateObject("Player");
        dino.transform().SetPosition(at);
        gm.Dino = &dino.AddComponent<DinoController>();
        zk::Log::SetStderrEnabled(true);
        return dino;
    }

    // Spawn points as children of one content object.
    zk::GameObject& MakeSpawnPoints(const std::vector<Vec3>& points)
    {
        zk::Scene& scene = zk::SceneManager::Active();
        auto& content = scene.CreateObject("SpawnContent");
        for (size_t i = 0; i < points.size(); ++i) {
            auto& p = scene.CreateObject("Point" + std::to_string(i), &content.transform());
            p.transform().SetPosition(points[i]);
        }
        return content;
    }

    LevelSpawnEnemy& MakeSpawner(const std::vector<Vec3>& points, int maxEnemy)
    {
        zk::GameObject& content = MakeSpawnPoints(points);
        auto& spawner = zk::SceneManager::Active().CreateObject("LevelSpawnEnemy").AddComponent<LevelSpawnEnemy>();
        spawner.Content = &content;
        spawner.EnemyList = {person};
        spawner.MaxEnemy = maxEnemy;
        spawner.Init();
        return spawner;
    }

    // One person taken from the pool at `at`, standing.
    EnemyController& SpawnPerson(Vec3 at)
    {
        auto* e = pool->Spawn<EnemyController>(*person, at, zk::IdentityQuat());
        EXPECT_NE(e, nullptr);
        e->Idle();
        return *e;
    }

    int Spawns(std::string_view templateName) const
    { return CountSpawns(templateName); }
};

} // namespace zarvok::test
