// A whole campaign level in play (the built-in player eating, ramming and
// growing among 100 citizens and two rivals) allocates only on events: a
// building's destruction gives it a physics body, and the pools and routine
// frames grow to the crowd's working size. Nothing allocates every tick.

#include "app/AutoPilot.h"
#include "app/ScreenPilot.h"
#include "app/CommandLine.h"
#include "app/RunSetup.h"
#include "level/Constants.h"
#include "level/GameSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/Settings.h"
#include "scenes/SceneRegistry.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

TEST(LevelAllocationTest, SteadyPlayOfACampaignLevelDoesNotAllocate)
{
    zk::Engine engine;
    zk::Settings::Close();
    PrepareRunProgress(CommandLine{});
    GameSave::GameMode = GameEnum::GameMode::Campaign;
    GameSave::SetCurrentLevel(33);
    zk::GameObject& run = zk::SceneManager::Persistent().CreateObject("Run");
    run.AddComponent<AutoPilot>();
    run.AddComponent<ScreenPilot>(); // closes the mission screen as a player would
    RegisterScenes();
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::GameScene));
    engine.Ticks(1200);
    const uint64_t before = zk::testing::AllocationCount();
    engine.Ticks(600);
    EXPECT_LT(zk::testing::AllocationCount() - before, 60u) << "fewer than one allocation per ten ticks";
}

} // namespace
} // namespace zarvok
