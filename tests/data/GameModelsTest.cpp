/*
 * Covers the meat balance, play counters, level cap, user name, blood setting and minute text. The
 * fixture loads a record from the empty store; tests change it through GameModels and compare the
 * stored text with the live record to see whether a change was written. The blood setting has a
 * settings key of its own outside that record, and the minute text needs no fixture.
 */
#include "DataTest.h"
#include "data/GameModels.h"
#include "data/SettingSave.h"
#include "data/StringUtils.h"

#include <climits>

namespace {

using namespace zarvok;
using zk::Settings;

class GameModelsTest : public zktest::DataTest {
protected:
    void SetUp() override
    {
        zktest::DataTest::SetUp();
        TavSave::LoadTavConfig();
    }
};

TEST_F(GameModelsTest, MeatNeverFallsBelowZeroNorWraps)
{
    // The change is added to the balance and the result is held between 0 and INT_MAX: 300 - 500
    // gives 0, and INT_MAX - 10 + 100 stops at INT_MAX instead of turning negative.
    struct Case {
        int32_t Balance, Change, Expected;
    } cases[] = {
        {300, -500, 0}, {300, -300, 0}, {300, 200, 500}, {0, -1, 0}, {INT_MAX - 10, 100, INT_MAX}, {INT_MAX, INT_MIN, 0},
    };
    for (auto& c : cases) {
        GameModels::GetGameData().Meat = c.Balance;
        GameModels::SetMeat(c.Change);
        EXPECT_EQ(GameModels::GetGameData().Meat, c.Expected) << c.Balance << " + " << c.Change;
        EXPECT_EQ(Stored(), LiveText()) << "saved at once";
    }
}

TEST_F(GameModelsTest, CountersSaturateAndEachChangeIsSaved)
{
    GameData& data = GameModels::GetGameData();
    data.IoTotalPlay = INT_MAX;
    data.IoTotalWin = INT_MAX - 1;
    // Five below the limit, so adding 1000 kills would overflow a plain sum.
    data.IoTotalKill = INT_MAX - 5;
    GameModels::SetTotalPlay();
    EXPECT_EQ(data.IoTotalPlay, INT_MAX);
    GameModels::SetTotalWin();
    GameModels::SetTotalWin();
    EXPECT_EQ(data.IoTotalWin, INT_MAX);
    GameModels::SetTotalKills(1000);
    EXPECT_EQ(data.IoTotalKill, INT_MAX);
    EXPECT_EQ(Stored(), LiveText());
}

TEST_F(GameModelsTest, MaxLevelStopsAtSixtyWithoutWriting)
{
    GameData& data = GameModels::GetGameData();
    data.MaxLevel = 59;
    GameModels::SetMaxLevel();
    EXPECT_EQ(data.MaxLevel, 60);
    const std::string saved = Stored();
    // A change nobody saved shows whether SetMaxLevel wrote the record.
    data.Meat = 77;
    GameModels::SetMaxLevel();
    EXPECT_EQ(data.MaxLevel, 60);
    EXPECT_EQ(Stored(), saved) << "nothing written at 60";
    // A level already above the cap is neither raised nor cut back to 60.
    data.MaxLevel = 75;
    GameModels::SetMaxLevel();
    EXPECT_EQ(data.MaxLevel, 75);
    EXPECT_EQ(Stored(), saved);
}

TEST_F(GameModelsTest, NamesAreStoredAsGivenWithinASaneLength)
{
    GameModels::SetUserName("");
    EXPECT_NE(Stored().find(R"("UserName":"")"), std::string::npos) << "an empty name is an empty text, not null";
    GameModels::SetUserName("   ");
    EXPECT_EQ(*GameModels::GetGameData().UserName, "   ");

    // 100 three-byte characters: 300 bytes, cut at a character boundary.
    std::string longName;
    for (int i = 0; i < 100; ++i)
        longName += "龙";
    GameModels::SetUserName(longName);
    const std::string& kept = *GameModels::GetGameData().UserName;
    // 85 whole characters of three bytes make 255; one more would pass the limit.
    EXPECT_EQ(kept.size(), 255u);
    EXPECT_EQ(kept, longName.substr(0, 255));
    GameModels::SetUserName(std::string(100000, 'a'));
    EXPECT_EQ(GameModels::GetGameData().UserName->size(), GameModels::MaxTextBytes);

    // Empties the live record so that the name checked below can only come from the stored text.
    TavSave::TavConfig = {};
    TavSave::LoadTavConfig();
    EXPECT_FALSE(Settings::HasKey(SettingKeys::TavConfigUnreadable)) << "a saved record always reads back";
    EXPECT_EQ(GameModels::GetGameData().UserName->size(), GameModels::MaxTextBytes);
}

TEST_F(GameModelsTest, BloodSwitch)
{
    EXPECT_FALSE(SettingSave::IsBloodOn()) << "absent counts as off";
    EXPECT_TRUE(SettingSave::IsBloodOff());
    SettingSave::BloodOn();
    EXPECT_EQ(Settings::GetInt(SettingKeys::SettingBlood, -1), 1);
    EXPECT_TRUE(SettingSave::IsBloodOn());
    EXPECT_FALSE(SettingSave::IsBloodOff());
    SettingSave::BloodOff();
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Settings::GetInt(SettingKeys::SettingBlood, -1), 0);
    EXPECT_TRUE(SettingSave::IsBloodOff());
}

TEST(StringUtilsTest, MinutesAndSecondsWithHoursDropped)
{
    // Whole hours are dropped: 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 02:05.
    // INT_MAX leaves 847 seconds after its last full hour, which is 14:07. Negative input counts
    // as zero.
    struct Case {
        int32_t Seconds;
        const char* Text;
    } cases[] = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {180, "03:00"}, {3599, "59:59"},
        {3600, "00:00"}, {3725, "02:05"}, {-5, "00:00"}, {INT_MAX, "14:07"},
    };
    for (auto& c : cases)
        EXPECT_EQ(StringUtils::ConvertSecondTo_M_S(c.Seconds), c.Text) << c.Seconds;
}

} // namespace
