#pragma once
// The zarvoks' small scene with what the city throws at them: the atom bomb
// and its warning circle from the pool (the game's own components, a bomb
// falling under a real physics body), counted explosion and crater effects,
// and the player's zarvok standing where the bombs aim.

#include "zarvok/ZarvokFixture.h"

#include "city/BuildingHealthBar.h"
#include "city/Building.h"
#include "city/Item_AtomBomb.h"
#include "city/Item_AtomBomb_Warning.h"
#include "city/LevelSpawnAtomBomb.h"
#include "city/PlayerTarget.h"

namespace zarvok::test {

inline constexpr int BuildingLayer = 11;

class HazardFixture : public ZarvokFixture {
protected:
    void SetUp() override
    {
        ZarvokFixture::SetUp();
        _find = PlayerTarget::Find;
        PlayerTarget::Find = [](zk::Vec3& out) {
            DinoProfile* mine = DinoProfile::FindMine();
            if (!mine)
                return false;
            out = mine->transform().Position();
            return true;
        };
        for (std::string_view name : {PoolConstants::AtomExplosion, PoolConstants::HoleExplosion})
            pool->Hold(zk::Resources::RegisterTemplate(std::string(name),
                                                       [](zk::GameObject& r) { r.AddComponent<SpawnCounter>(); }));
        pool->Hold(zk::Resources::RegisterTemplate(std::string(PoolConstants::AtomBomb), [](zk::GameObject& r) {
            r.AddComponent<SpawnCounter>();
            r.AddComponent<zk::RigidBody>();
            r.AddComponent<Item_AtomBomb>().Mask = BlastMask;
        }));
        pool->Hold(zk::Resources::RegisterTemplate(std::string(PoolConstants::AtomBombWarning), [](zk::GameObject& r) {
            r.AddComponent<SpawnCounter>();
            auto& w = r.AddComponent<Item_AtomBomb_Warning>();
            w.CircleWarning = &r.scene().CreateObject("CircleWarning", &r.transform());
        }));
    }

    void TearDown() override
    {
        PlayerTarget::Find = _find;
        ZarvokFixture::TearDown();
    }

    static constexpr uint32_t BlastMask = (1u << DinoLayer) | (1u << PreyLayer) | (1u << BuildingLayer);

    void RunSeconds(double seconds) { engine.RunFor(seconds); }

    LevelSpawnAtomBomb& MakeBombSpawner(float maxSpawn, float timeSpawn)
    {
        zk::ConstructionScope build;
        auto& s = scene().CreateObject("SpawnAtomBomb").AddComponent<LevelSpawnAtomBomb>();
        s.MaxSpawn = maxSpawn;
        s.TimeSpawn = timeSpawn;
        return s;
    }

    // A bomb of `size` released just above `at`: it reaches the ground within a few ticks.
    Item_AtomBomb& DropBombAt(Vec3 at, float size)
    {
        auto* bomb = pool->Spawn<Item_AtomBomb>(std::string_view(PoolConstants::AtomBomb), at + Vec3(0.0f, 0.05f, 0.0f),
                                                zk::IdentityQuat());
        EXPECT_NE(bomb, nullptr);
        bomb->Drop(size);
        return *bomb;
    }

    Building& MakeBuilding(Vec3 at, int maxHealth)
    {
        zk::ConstructionScope build;
        auto& o = scene().CreateObject("Building");
        o.SetTag(Tags::Building);
        o.SetLayer(BuildingLayer);
        o.transform().SetPosition(at);
        o.AddComponent<zk::BoxCollider>(Vec3(2.0f, 4.0f, 2.0f)).SetCenter(Vec3(0.0f, 2.0f, 0.0f));
        auto& b = o.AddComponent<Building>();
        b.MaxHealth = maxHealth;
        auto& holder = scene().CreateObject("HealthBar", &o.transform());
        auto& bar = holder.AddComponent<BuildingHealthBar>();
        bar.Bar = &scene().CreateObject("Fill", &holder.transform());
        b.HealthBar = &bar;
        return b;
    }

private:
    bool (*_find)(zk::Vec3&) = nullptr;
};

} // namespace zarvok::test
