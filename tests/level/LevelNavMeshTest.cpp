// The navmeshes baked at build time: every level has one, it loads, and the
// places where the level puts walkers are on it.

#include "city/CityLayout.h"
#include "common/ContentFolders.h"
#include "level/LevelKinds.h"
#include "level/LevelTable.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/nav/NavArea.h"
#include "platform/nav/NavService.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

TEST(LevelNavMeshTest, EveryLevelLoadsItsNavMeshAndItsWalkersStandOnIt)
{
    // The tables below dereference the kinds, so the test has to stop here if the kinds file did
    // not parse; an expectation that carried on would read an empty optional.
    std::vector<std::string> errors;
    auto kinds = LoadLevelKindsFile(LevelKindsPath(), errors);
    ASSERT_TRUE(kinds) << (errors.empty() ? "" : errors.front());
    LevelTable campaign = LoadLevelTableFile(CampaignTablePath(), LevelTableKind::Campaign, *kinds);
    LevelTable arena = LoadLevelTableFile(ArenaTablePath(), LevelTableKind::Arena, *kinds);
    ASSERT_EQ(campaign.Rows.size(), 60u);
    ASSERT_EQ(arena.Rows.size(), 2u);

    for (const LevelTable* table : {&campaign, &arena}) {
        for (const LevelRow& row : table->Rows) {
            // Each row gets an engine of its own, made before the active scene is asked for its
            // nav service, so a row is not tested on the engine of the row before it.
            zk::Engine engine;
            auto& nav = zk::SceneManager::Active().Service<zk::NavService>();
            ASSERT_TRUE(nav.LoadNavMesh(NavMeshPath(row.Name))) << row.Name;
            // The city is generated again from the row's seed and size, so a navmesh baked for a
            // different layout shows up here as points that miss it.
            CityLayout city = GenerateCityLayout(row.City.Seed, row.City.BlocksX, row.City.BlocksZ);
            // A point counts as on the mesh when walkable ground lies within 2 units of it, so
            // small differences in height or edge do not fail.
            auto onMesh = [&](zk::Vec3 p) {
                zk::NavHit hit;
                return nav.SamplePosition(p, 2.0f, zk::NavArea::WalkableMask, hit);
            };
            EXPECT_TRUE(onMesh(city.PlayerStart)) << row.Name << ": the player's start";
            for (zk::Vec3 p : city.RivalSpawnPoints)
                EXPECT_TRUE(onMesh(p)) << row.Name << ": a rival spawn point";
            // Citizen points are counted and reported once per level, where the rival points above
            // fail one by one.
            int off = 0;
            for (zk::Vec3 p : city.CitizenSpawnPoints)
                off += onMesh(p) ? 0 : 1;
            EXPECT_EQ(off, 0) << row.Name << ": citizen spawn points off the navmesh";
        }
    }
}

} // namespace
} // namespace zarvok
