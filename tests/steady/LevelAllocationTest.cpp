// A whole campaign level in play (the built-in player eating, ramming and
// growing among 100 citizens and two rivals) allocates only on events: a
// building's destruction gives it a physics body, and the pools and routine
// frames grow to the crowd's working size. Nothing allocates every tick.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/Settings.h"
#include "scenes/SceneRegistry.h"
#include "support/AutoplayLevel.h"
#include "support/CountingAllocator.h"
#include "vocab/Constants.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

TEST(LevelAllocationTest, SteadyPlayOfACampaignLevelDoesNotAllocate)
{
    zk::Engine engine;
    zk::Settings::Close();
    test::PrepareAutoplay(33);
    RegisterScenes();
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::GameScene));
    engine.Ticks(1200);
    const uint64_t before = zk::testing::AllocationCount();
    engine.Ticks(600);
    EXPECT_LT(zk::testing::AllocationCount() - before, 60u) << "fewer than one allocation per ten ticks";
}

// An arena match (ten zarvoks, the rank list and the rivals' markers; bombs on
// map 2) allocates on events only as well; ten zarvoks eat several times as
// often as the campaign level's three, and every meal is such an event (the
// rank list and markers themselves add none measurably).
TEST(LevelAllocationTest, SteadyPlayOfAnArenaMatchDoesNotAllocate)
{
    for (int map : {1, 2}) {
        SCOPED_TRACE(map);
        zk::Engine engine;
        zk::Settings::Close();
        RegisterScenes();
        test::PrepareArenaAutoplay(map);
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::GameScene));
        engine.Ticks(1200);
        const uint64_t before = zk::testing::AllocationCount();
        engine.Ticks(600);
        EXPECT_LT(zk::testing::AllocationCount() - before, 150u) << "fewer than one allocation per four ticks";
    }
}

} // namespace
} // namespace zarvok
