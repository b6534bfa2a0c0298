/*
 * Checks values kept in the settings store, the meat reward worked out from the stored level, and
 * the text names of the game's enumerations. The store is shared, so a fixture closes it before
 * and after each test that writes to it. Names are checked both ways, from value to text and back,
 * and bad text has to give no value.
 */
#include "level/LevelUtils.h"
#include "platform/store/Settings.h"
#include "vocab/GameEnum.h"
#include "vocab/GameEnumNames.h"
#include "vocab/GameSave.h"
#include "vocab/SettingKeys.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace zarvok;

class VocabularyTest : public ::testing::Test {
protected:
    void SetUp() override { zk::Settings::Close(); }
    void TearDown() override { zk::Settings::Close(); }
};

TEST_F(VocabularyTest, MeatRewardFollowsTheCurrentLevel)
{
    struct Case {
        // The reward is (level + 4) * 100, so level 60 gives 6400. Level -10 would give -600 and
        // is held at 0, while INT_MAX stays at INT_MAX instead of overflowing.
        int Level, Reward;
    } cases[] = {{1, 500}, {2, 600}, {60, 6400}, {INT_MAX, INT_MAX}, {-10, 0}};
    // Has to run before the loop, whose first pass writes the level.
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

// The level tables name values by their enumerator names; each name reads
// back as the value of the game's own enumeration with that number.
TEST(GameEnumNames, EveryValueRoundTripsThroughItsName)
{
    using namespace zarvok::leveldata;
    const char* const gameTypes[] = {"KillCitizen", "KillRival", "LevelUp", "DestroyBuilding", "FleeBomb", "Bonus"};
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(Name(static_cast<GameEnum::GameType>(v)), gameTypes[v]);
        EXPECT_EQ(ParseGameType(gameTypes[v]), static_cast<GameEnum::GameType>(v));
    }
    const char* const buildings[] = {"None",       "Stadium", "Eiffel",  "Liberty", "BurjAlArab", "BurjKhalifa",
                                     "BigBen",     "Kremlin", "Taipei",  "Pisa",    "StoneHenge"};
    // None takes number 0 and the landmarks follow it, hence <=. LandmarkCount may be at most 10,
    // or the index runs past the eleven names.
    for (int v = 0; v <= LandmarkCount; ++v) {
        EXPECT_EQ(Name(static_cast<GameEnum::BuildingType>(v)), buildings[v]);
        EXPECT_EQ(ParseBuildingType(buildings[v]), static_cast<GameEnum::BuildingType>(v));
    }
    EXPECT_EQ(ParseSkyType("Night"), GameEnum::SkyType::Night);
    EXPECT_EQ(ParseEnemyAnimatorType("None"), GameEnum::EnemyAnimatorType::None);
    EXPECT_EQ(ParseItemSupportType("Immortal"), GameEnum::ItemSupportType::Immortal);
    // Parsing is exact: empty text, wrong case, a trailing space and a number written as text each
    // give an empty optional.
    for (const char* wrong : {"", "night", "Bonus ", "6"}) {
        EXPECT_FALSE(ParseSkyType(wrong).has_value()) << wrong;
        EXPECT_FALSE(ParseGameType(wrong).has_value()) << wrong;
    }
}

} // namespace
