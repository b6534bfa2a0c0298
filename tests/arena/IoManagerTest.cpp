// The arena roster: who joins, with which names and flags, and the growth
// thresholds the rivals draw.

#include "arena/ArenaFixture.h"
#include "arena/IoManager.h"
#include "data/GameModels.h"
#include "data/TavSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace zarvok::test {
namespace {

// The roster, the arena sources and the saved configuration are static and outlive a test, so each
// test sets them in SetUp and TearDown puts them back.
class IoManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TavSave::TavConfig = {};
        GameModels::GetGameData().UserName = "Ana";
        // Twelve names are more than the nine rivals the tests ask for, so the draw has a real
        // choice and a repeated name would be a mistake of the draw.
        UseFixedArenaSources(RivalNames(12), FlagNames(15));
    }
    void TearDown() override
    {
        IoManager::Reset();
        ArenaSources::UseAppStores();
        TavSave::TavConfig = {};
    }
    // Flattens the roster into "name/country" strings in list order, so that one comparison covers
    // names, flags and their order, with the player first.
    static std::vector<std::string> Names()
    {
        std::vector<std::string> out;
        for (const IoUser& u : IoManager::IoUserList)
            out.push_back(u.UserName + "/" + u.CountryCode);
        return out;
    }
    zk::Engine engine{{7}};
};

TEST_F(IoManagerTest, NineRivalsJoinAfterThePlayerWithDistinctNamesAndFlags)
{
    IoManager::Join(9);
    ASSERT_EQ(IoManager::IoUserList.size(), 10u);
    // A user's id equals the index in the list, 0 being the player.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(IoManager::IoUserList[static_cast<size_t>(i)].UserId, i);
    EXPECT_EQ(IoManager::IoUserList[0].UserName, "Ana");
    EXPECT_EQ(IoManager::IoUserList[0].CountryCode, "") << "no country known yet";
    std::set<std::string> names, flags;
    for (size_t i = 1; i < 10; ++i) {
        names.insert(IoManager::IoUserList[i].UserName);
        flags.insert(IoManager::IoUserList[i].CountryCode);
        // The player takes index 0 and has no entry in the drawn lists, so rival i matches entry i
        // - 1.
        EXPECT_EQ(IoManager::IoUserList[i].UserName, IoManager::NameRivalList[i - 1]);
        EXPECT_EQ(IoManager::IoUserList[i].CountryCode, IoManager::FlagRivalList[i - 1].Name);
    }
    // A set drops repeats, so nine entries after nine inserts mean that no two rivals share a
    // name.
    EXPECT_EQ(names.size(), 9u);
    EXPECT_EQ(flags.size(), 9u);

    IoManager::Join(0);
    ASSERT_EQ(IoManager::IoUserList.size(), 1u) << "the second roster replaces the first";
    EXPECT_EQ(IoManager::IoUserList[0].UserName, "Ana");
}

TEST_F(IoManagerTest, TheSameSeedDrawsTheSameRosterAndAnotherSeedAnother)
{
    // Seeding right before Join makes the roster independent of whatever was drawn earlier in the
    // process.
    auto draw = [](uint64_t seed) {
        zk::Random::Global().Seed(seed);
        IoManager::Join(9);
        return Names();
    };
    const auto first = draw(3);
    EXPECT_EQ(draw(3), first);
    EXPECT_NE(draw(4), first);
}

TEST_F(IoManagerTest, AShortNameListMakesASmallerMatchRatherThanEmptyRivals)
{
    // Replaces the sources from SetUp and must come before Join. Four names plus the player give
    // the five users expected below, although nine rivals were asked for.
    UseFixedArenaSources(RivalNames(4), FlagNames(15));
    IoManager::Join(9);
    EXPECT_EQ(IoManager::IoUserList.size(), 5u);
    for (const IoUser& u : IoManager::IoUserList) {
        if (u.UserId > 0) {
            EXPECT_FALSE(u.UserName.empty());
        }
    }
}

TEST_F(IoManagerTest, FlagSpritesAreFoundByAnyCaseAmongTheDrawnOnesOnly)
{
    UseFixedArenaSources(RivalNames(12), FlagNames(3)); // "default", "aa", "bb", "cc"
    IoManager::Join(3);
    const std::string drawn = IoManager::FlagRivalList[0].Name;
    std::string upper = drawn;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(IoManager::GetFlagSprite(upper), IoManager::FlagRivalList[0].Image);
    // Which flags are drawn is random, so the test collects them first and then expects null for
    // whichever names are left over.
    std::set<std::string> names;
    for (const ArenaFlag& f : IoManager::FlagRivalList)
        names.insert(f.Name);
    for (const std::string& f : FlagNames(3)) {
        if (!names.count(f)) {
            EXPECT_EQ(IoManager::GetFlagSprite(f), nullptr) << f << " was not drawn";
        }
    }
}

TEST_F(IoManagerTest, RivalThresholdsComeOnlyFromTheNineValuesAndAllOfThemShowUp)
{
    // Comparing whole sets catches a value outside the nine as well as one that never turns up.
    // With nine equally likely values, missing one in 2000 draws has a chance of about 1 in
    // 10^102.
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(IoManager::GetEnemyToNextLevel());
    EXPECT_EQ(seen, (std::set<int32_t>{20, 25, 30, 35, 40, 45, 50, 55, 60}));
}

} // namespace
} // namespace zarvok::test
