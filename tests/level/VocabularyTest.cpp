/*
 * Checks the meat reward formula and which parts of the game's state reach the settings store. The
 * tests write through GameSave, then read back through LevelUtils, GameSave or the raw store keys.
 */
#include "data/SettingKeys.h"
#include "level/GameEnum.h"
#include "level/GameSave.h"
#include "level/LevelUtils.h"
#include "platform/store/Settings.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace zarvok;

class VocabularyTest : public ::testing::Test {
protected:
    // Closing on both sides keeps values from leaking between tests; both tests begin by expecting
    // unwritten keys to read as 0.
    void SetUp() override { zk::Settings::Close(); }
    void TearDown() override { zk::Settings::Close(); }
};

TEST_F(VocabularyTest, MeatRewardFollowsTheCurrentLevel)
{
    // The reward is 400 plus 100 per level, so level 60 gives 6400. Level -10 would give -600 and
    // is held at 0, and INT_MAX stays at INT_MAX instead of overflowing.
    struct Case {
        int Level, Reward;
    } cases[] = {{1, 500}, {2, 600}, {60, 6400}, {INT_MAX, INT_MAX}, {-10, 0}};
    EXPECT_EQ(LevelUtils::GetMeatReward(), 400) << "current level never written reads as 0";
    for (auto& c : cases) {
        GameSave::SetCurrentLevel(c.Level);
        EXPECT_EQ(LevelUtils::GetMeatReward(), c.Reward) << c.Level;
    }
}

TEST_F(VocabularyTest, LevelAndZarvokLiveInTheSettingsStore)
{
    EXPECT_EQ(GameSave::GetCurrentLevel(), 0);
    EXPECT_EQ(GameSave::GetCurrentZarvok(), 0);
    GameSave::SetCurrentLevel(7);
    GameSave::SetCurrentZarvokId(-1);
    EXPECT_EQ(zk::Settings::GetInt("current_level"), 7);
    EXPECT_EQ(zk::Settings::GetInt("current_zarvok"), -1);
    EXPECT_EQ(GameSave::GetCurrentZarvok(), -1);

    GameSave::GameMode = GameEnum::GameMode::MultiPlayer;
    GameSave::BackType = GameEnum::BackMenuType::Upgrade;
    EXPECT_FALSE(zk::Settings::HasKey("GameMode")) << "mode and return target are not stored";
    GameSave::ResetRunState();
    EXPECT_EQ(GameSave::GameMode, GameEnum::GameMode::Campaign);
}

} // namespace
