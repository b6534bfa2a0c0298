// The built-in player rams buildings with its body. A grown zarvok carries its
// mouth metres ahead of itself: steering the mouth at a wall turned the body
// round and round beside the building without ever touching it, and a career
// sat in one destroy-buildings level for over an hour of play.

#include "city/Building.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/store/Settings.h"
#include "run/CommandLine.h"
#include "run/RunSetup.h"
#include "scenes/SceneRegistry.h"
#include "support/AutoplayLevel.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarvok {
namespace {

// Broken buildings crumble away, so the standing ones are counted.
int BuildingsStanding()
{
    std::vector<Building*> found;
    zk::SceneManager::Active().FindObjectsOfType(found);
    int standing = 0;
    for (const Building* b : found)
        standing += b->IsDeath() ? 0 : 1;
    return standing;
}

TEST(AutoPilotRamTest, AGrownZarvokStillBreaksBuildings)
{
    // Level 4: destroy four buildings, no rivals to keep up with.
    for (int grownTo : {1, 12}) {
        SCOPED_TRACE(grownTo);
        zk::Engine engine;
        zk::Settings::Close();
        test::PrepareAutoplay(4);
        CommandLine tallest;
        tallest.Zarvok = 15; // the zarvok a career ends with, its mouth far ahead
        PrepareRunProgress(tallest);
        RegisterScenes();
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::GameScene));
        engine.Ticks(2);
        ASSERT_EQ(GameSave::GetCurrentLevel(), 4);
        const int standing = BuildingsStanding();
        DinoController* dino = GameManager::Instance().Dino.Get();
        ASSERT_NE(dino, nullptr);
        dino->DinoProfile->NextLevel(grownTo - 1);
        // Looked at every second: once won, the screen pilot goes on to level 5.
        int broken = 0;
        for (int second = 0; second < 90 && broken < 4; ++second) {
            engine.Ticks(60);
            if (GameSave::GetCurrentLevel() == 4)
                broken = standing - BuildingsStanding();
        }
        EXPECT_GE(broken, 4) << "the level asks for four, in well under 90 s of play";
    }
}

} // namespace
} // namespace zarvok
