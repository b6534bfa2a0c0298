/*
 * Checks how the player's record moves between its stored text and the live TavSave::TavConfig.
 * Loading parses the text under SettingKeys::TavConfig into the live record and fills in missing
 * parts; the model setters change the live record and store it again. A restart is imitated by
 * clearing or reloading the live record while Settings keeps its contents. Text that cannot be
 * fully read is copied to a second key, so that a later save cannot destroy it.
 */
#include "DataTest.h"
#include "data/DinoModels.h"
#include "data/FirstRunDefaults.h"
#include "data/GameModels.h"
#include "data/QuestModels.h"
#include "data/SettingSave.h"
#include "platform/core/Log.h"

namespace {

using namespace zarvok;
using zk::Settings;

// Compared as a whole string, so a change in field order, spacing or the writing of null fails the
// test even if the values are equal.
constexpr const char* FreshInstall =
    R"({"GameData":{"UserName":"  ","Meat":0,"MaxLevel":1,"CountryCode":null,"IoTotalPlay":0,"IoTotalWin":0,"IoTotalKill":0},)"
    R"("DinoData":{"DinoEquipId":0,"Owners":[{"Id":0,"UpgradePowerIndex":0,"UpgradeSpeedIndex":0}]},)"
    R"("LoginRewardData":{"Day":0,"DayOwners":[]},"QuestData":{"Owners":[]},"IsFirst":true})";

class TavSaveTest : public zktest::DataTest {};

TEST_F(TavSaveTest, FirstStartWritesTheFreshInstallRecordAndDefaults)
{
    // With no stored record this counts as a first start, which LoadAndApply reports by returning
    // true.
    ASSERT_FALSE(Settings::HasKey(SettingKeys::TavConfig));
    EXPECT_TRUE(FirstRunDefaults::LoadAndApply());
    EXPECT_EQ(Stored(), FreshInstall);
    EXPECT_EQ(Settings::GetInt(SettingKeys::Sound), 1);
    EXPECT_EQ(Settings::GetInt(SettingKeys::Music), 1);
    EXPECT_EQ(Settings::GetInt(SettingKeys::Vibration), 1);
    EXPECT_EQ(GameSave::GetCurrentZarvok(), -1);
    EXPECT_TRUE(Settings::HasKey(SettingKeys::SettingBlood));
    EXPECT_TRUE(SettingSave::IsBloodOff());

    // The geolocation answer arrives later and lands in the same record.
    GameModels::SetCountryCode("de");
    std::string withCountry = FreshInstall;
    // 18 is the length of "CountryCode":null with its quotes: 13 for the quoted key, 1 for the
    // colon, 4 for null.
    withCountry.replace(withCountry.find(R"("CountryCode":null)"), 18, R"("CountryCode":"de")");
    EXPECT_EQ(Stored(), withCountry);
}

TEST_F(TavSaveTest, SecondStartSkipsTheDefaults)
{
    FirstRunDefaults::LoadAndApply();
    // These values differ from the first-start ones (meat 0, music 1, current zarvok -1), so
    // defaults applied a second time would show.
    GameModels::SetMeat(250);
    Settings::SetInt(SettingKeys::Music, 0);
    GameSave::SetCurrentZarvokId(4);
    const std::string before = Stored();

    // Forgets the live record but not the settings, so the meat checked below must come from the
    // stored text.
    TavSave::TavConfig = {};
    EXPECT_FALSE(FirstRunDefaults::LoadAndApply());
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(GameModels::GetGameData().Meat, 250);
    EXPECT_EQ(Settings::GetInt(SettingKeys::Music), 0) << "the player's choice stays";
    EXPECT_EQ(GameSave::GetCurrentZarvok(), 4);
}

TEST_F(TavSaveTest, MissingSubRecordsAreCreatedWithoutSavingOrReapplyingDefaults)
{
    // QuestData, LoginRewardData and several fields of GameData are left out, as opposed to being
    // present with a wrong kind, which would count as unreadable.
    const std::string partial =
        R"({"GameData":{"UserName":"Rex","Meat":900,"MaxLevel":12},"DinoData":{"DinoEquipId":3,"Owners":[{"Id":0},{"Id":3,"UpgradePowerIndex":2}]},"IsFirst":true})";
    Settings::SetString(SettingKeys::TavConfig, partial);
    zk::LogCapture log;
    EXPECT_FALSE(FirstRunDefaults::LoadAndApply());
    EXPECT_TRUE(log.Lines().empty()) << "an older record without some parts is not an error";
    EXPECT_EQ(Stored(), partial) << "loading writes nothing";
    EXPECT_FALSE(Settings::HasKey(SettingKeys::TavConfigUnreadable));

    const TavConfig& live = TavSave::TavConfig;
    ASSERT_TRUE(live.QuestData && live.LoginRewardData);
    EXPECT_TRUE(live.QuestData->Owners.empty());
    EXPECT_EQ(live.LoginRewardData->Day, 0);
    EXPECT_EQ(*live.GameData->UserName, "Rex");
    EXPECT_EQ(live.GameData->Meat, 900);
    EXPECT_FALSE(live.GameData->CountryCode);
    EXPECT_EQ(live.DinoData->DinoEquipId, 3);
    ASSERT_EQ(live.DinoData->Owners.size(), 2u);
    EXPECT_EQ(live.DinoData->Owners[1].UpgradePowerIndex, 2);

    // The first save after the load writes the whole live record, so the parts created in memory
    // now reach the stored text.
    GameModels::SetMeat(1);
    EXPECT_EQ(Stored(), LiveText());
    EXPECT_NE(Stored().find(R"("QuestData":{"Owners":[]})"), std::string::npos);
}

TEST_F(TavSaveTest, EverySavedRecordReadsBackTheSame)
{
    FirstRunDefaults::LoadAndApply();
    // Multi-byte characters, quotes, a backslash and control characters must be escaped on writing
    // and restored on reading.
    GameModels::SetUserName("玩家 \"Rex\" \\ \n\t");
    GameModels::SetCountryCode("vn");
    GameModels::SetMeat(123456);
    for (int i = 0; i < 7; ++i)
        GameModels::SetMaxLevel();
    GameModels::SetTotalPlay();
    GameModels::SetTotalWin();
    GameModels::SetTotalKills(999);
    DinoModels::Buy(7);
    DinoModels::Upgrade(GameEnum::DinoUpgradeType::Speed, 7);
    QuestModels::UpdateQuestValue(2, 16);
    QuestModels::ReceivedQuest(2);
    const std::string saved = Stored();
    // A copy taken before the live record is cleared, so the comparison after loading is between
    // two separate records.
    const TavConfig before = TavSave::TavConfig;

    TavSave::TavConfig = {};
    TavSave::LoadTavConfig();
    EXPECT_EQ(TavSave::TavConfig, before);
    EXPECT_EQ(LiveText(), saved);
}

// One damaged text and the level expected after loading it: 0 where the text is rejected as a
// whole, 9 where only a single field or list is bad.
struct Unreadable {
    const char* Name;
    std::string Text;
    // What must survive from a partly readable text.
    int32_t MaxLevel;
};

// Deep(2) gives {"GameData":{"MaxLevel":9},"QuestData":[[]]}. The level stands before the nesting,
// so a loader that kept what it had read before giving up would show 9 instead of the expected 0.
std::string Deep(int depth)
{
    return R"({"GameData":{"MaxLevel":9},"QuestData":)" + std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']') + "}";
}

TEST_F(TavSaveTest, UnreadableRecordsFallBackAndKeepTheirText)
{
    // The long name of 70000 characters passes the 65536-byte cap, and 99999999999 does not fit in
    // an int32_t, whose largest value is 2147483647.
    const Unreadable cases[] = {
        {"not JSON", "{\"GameData\":{\"Meat\":5000", 0},
        {"not an object", "[1,2,3]", 0},
        {"nested too deep", Deep(1000), 0},
        {"huge and deep", Deep(100000), 0},
        {"over the size cap", R"({"GameData":{"MaxLevel":9,"UserName":")" + std::string(70000, 'x') + "\"}}", 0},
        {"list given as null", R"({"GameData":{"MaxLevel":9},"DinoData":{"DinoEquipId":2,"Owners":null},"IsFirst":true})", 9},
        {"field of the wrong kind", R"({"GameData":{"Meat":"lots","MaxLevel":9},"IsFirst":true})", 9},
        {"number out of range", R"({"GameData":{"Meat":99999999999,"MaxLevel":9},"IsFirst":true})", 9},
    };
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without a fresh start the text kept by the previous case would still hold the key, and
        // this one would be stored beside it under the "_2" name.
        Reset();
        Settings::SetString(SettingKeys::TavConfig, c.Text);
        {
            // The capture ends with this block, so the line count covers the load alone.
            zk::LogCapture log;
            TavSave::LoadTavConfig();
            // One clear line, and one more when what could be read needed mending.
            ASSERT_GE(log.Lines().size(), 1u);
            ASSERT_LE(log.Lines().size(), 2u);
            EXPECT_TRUE(log.Contains(SettingKeys::TavConfigUnreadable));
        }
        EXPECT_EQ(GameModels::GetGameData().MaxLevel, c.MaxLevel) << "what could be read is kept";
        EXPECT_TRUE(TavSave::TavConfig.DinoData && TavSave::TavConfig.QuestData);
        // Comparing inside EXPECT_TRUE keeps a failure from printing both texts, which reach
        // 200000 characters in the deepest case.
        EXPECT_TRUE(Settings::GetString(SettingKeys::TavConfigUnreadable) == c.Text);

        // The next save replaces the record but not the kept text.
        FirstRunDefaults::LoadAndApply();
        GameModels::SetMeat(10);
        EXPECT_EQ(Stored(), LiveText());
        EXPECT_TRUE(Settings::GetString(SettingKeys::TavConfigUnreadable) == c.Text);
    }
}

TEST_F(TavSaveTest, UnreadableTextIsKeptOnceAndLaterOnesBesideIt)
{
    Settings::SetString(SettingKeys::TavConfig, "{broken");
    TavSave::LoadTavConfig();
    // Nothing saved in between: the same text is met again on the next start.
    TavSave::LoadTavConfig();
    // The text is the same as the one already kept, so the second load must not use up another
    // key.
    EXPECT_FALSE(Settings::HasKey(std::string(SettingKeys::TavConfigUnreadable) + "_2"));

    Settings::SetString(SettingKeys::TavConfig, "{broken again");
    TavSave::LoadTavConfig();
    // The first kept text stays under the plain key; a different one goes to the "_2" key and does
    // not overwrite it.
    EXPECT_EQ(Settings::GetString(SettingKeys::TavConfigUnreadable), "{broken");
    EXPECT_EQ(Settings::GetString(std::string(SettingKeys::TavConfigUnreadable) + "_2"), "{broken again");
}

// The setter has to create the game data it needs when nothing was loaded, and still store a
// complete record.
TEST_F(TavSaveTest, ModelsWorkBeforeAnyLoad)
{
    // Tools and tests may use the models without the splash scene.
    GameModels::SetMeat(5);
    EXPECT_EQ(GameModels::GetGameData().Meat, 5);
    EXPECT_EQ(Stored(), LiveText());
}

} // namespace
