// Records that a crash, another build or a hand edit left odd: the game
// mends them on load and plays on, and never takes what the player earned.

#include "DataTest.h"
#include "data/DinoModels.h"
#include "data/FirstRunDefaults.h"
#include "data/GameModels.h"
#include "platform/core/Log.h"
#include "support/ScratchDir.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace {

using namespace zarvok;
using zk::Settings;

// Loads nothing in SetUp, because the odd text has to be in the store before the record is loaded.
// Each test decides when that happens.
class RecordRepairTest : public zktest::DataTest {};

// Builds a record with clear progress around the given zarvok data. The isFirst text is pasted in
// as it is, so it brings its own leading comma, and an empty string leaves the key out altogether.
std::string Progress(const std::string& dinoData, const std::string& isFirst = ",\"IsFirst\":true")
{
    return R"({"GameData":{"UserName":"Ann","Meat":900,"MaxLevel":12},"DinoData":)" + dinoData + isFirst + "}";
}

TEST_F(RecordRepairTest, TheEquippedZarvokIsAlwaysOneOwned)
{
    // Equipped and Owned are the values expected after loading. An equipped id that is outside the
    // roster or not owned falls back to 0. If zarvok 0 itself is missing it is added, so the case
    // with only zarvok 3 keeps 3 equipped and ends with two owners.
    struct Case {
        const char* Name;
        std::string DinoData;
        int32_t Equipped;
        size_t Owned;
    } cases[] = {
        {"below the roster", R"({"DinoEquipId":-5,"Owners":[{"Id":0},{"Id":3}]})", 0, 2},
        {"past the roster", R"({"DinoEquipId":16,"Owners":[{"Id":0},{"Id":3}]})", 0, 2},
        {"huge", R"({"DinoEquipId":2147483647,"Owners":[{"Id":0}]})", 0, 1},
        {"in the roster, not owned", R"({"DinoEquipId":7,"Owners":[{"Id":0},{"Id":3}]})", 0, 2},
        {"owners null", R"({"DinoEquipId":3,"Owners":null})", 0, 1},
        {"zarvok 0 lost", R"({"DinoEquipId":3,"Owners":[{"Id":3,"UpgradePowerIndex":4}]})", 3, 2},
        {"sound", R"({"DinoEquipId":3,"Owners":[{"Id":0},{"Id":3}]})", 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        Settings::SetString(SettingKeys::TavConfig, Progress(c.DinoData));
        FirstRunDefaults::LoadAndApply();
        const DinoData& d = DinoModels::GetData();
        EXPECT_EQ(d.DinoEquipId, c.Equipped);
        EXPECT_TRUE(DinoModels::IsBuy(0)) << "zarvok 0 is always owned";
        EXPECT_TRUE(DinoModels::IsBuy(d.DinoEquipId));
        EXPECT_EQ(d.Owners.size(), c.Owned);
        // A mended record has to be written back at once. A sound one must keep its exact stored
        // text, even where a fresh export would write it differently.
        if (std::string(c.Name) != "sound")
            EXPECT_EQ(Stored(), LiveText()) << "the mended record is saved";
        else
            EXPECT_EQ(Stored(), Progress(c.DinoData)) << "a sound record is not rewritten on load";
        // Mending the zarvok data leaves the meat alone.
        EXPECT_EQ(GameModels::GetGameData().Meat, 900);
    }
    // Looks at the last case, whose text has no upgrade index for zarvok 3. A missing index reads
    // as 0, and the 4 from the case before has not leaked in.
    EXPECT_EQ(DinoModels::GetDinoOwner(3)->UpgradePowerIndex, 0);
}

TEST_F(RecordRepairTest, ARecordWithProgressNeverGetsTheFirstRunDefaultsAgain)
{
    const std::string dinos = R"({"DinoEquipId":0,"Owners":[{"Id":0}]})";
    // The flag is missing, of the wrong type, or false. In all three the name, meat and level show
    // that the game was played, and that outweighs the flag.
    for (const char* isFirst : {"", ",\"IsFirst\":\"yes\"", ",\"IsFirst\":false"}) {
        SCOPED_TRACE(isFirst);
        Reset();
        Settings::SetString(SettingKeys::TavConfig, Progress(dinos, isFirst));
        // The defaults would set music to 1, so a 0 that survives proves that they did not run.
        Settings::SetInt(SettingKeys::Music, 0);
        EXPECT_FALSE(FirstRunDefaults::LoadAndApply());
        EXPECT_EQ(*GameModels::GetGameData().UserName, "Ann");
        EXPECT_EQ(GameModels::GetGameData().MaxLevel, 12);
        EXPECT_EQ(Settings::GetInt(SettingKeys::Music), 0) << "the player's music setting stands";
        // The flag is put right in the live record and in the stored text, so the next start finds
        // it set.
        EXPECT_TRUE(TavSave::TavConfig.IsFirst);
        EXPECT_NE(Stored().find("\"IsFirst\":true"), std::string::npos);
    }
    // Without progress the defaults do run, and a start cut short before the
    // flag was set does not raise the level twice.
    Reset();
    // Reaching level 1 and owning zarvok 0 is what the defaults themselves give, so it does not
    // count as progress. They run again, and the level stays 1 instead of becoming 2.
    Settings::SetString(SettingKeys::TavConfig, R"({"GameData":{"MaxLevel":1},"DinoData":{"Owners":[{"Id":0}]}})");
    EXPECT_TRUE(FirstRunDefaults::LoadAndApply());
    EXPECT_EQ(GameModels::GetGameData().MaxLevel, 1);
    EXPECT_EQ(*GameModels::GetGameData().UserName, "  ");
    EXPECT_EQ(Settings::GetInt(SettingKeys::Music), 1);
}

TEST_F(RecordRepairTest, CountersBelowZeroAreLiftedWithOneLine)
{
    Settings::SetString(SettingKeys::TavConfig,
                        R"({"GameData":{"Meat":-40,"MaxLevel":-3,"IoTotalKill":-1,"IoTotalWin":2},)"
                        R"("DinoData":{"Owners":[{"Id":0}]},"IsFirst":true})");
    zk::LogCapture log;
    FirstRunDefaults::LoadAndApply();
    const GameData& g = GameModels::GetGameData();
    EXPECT_EQ(g.Meat, 0);
    // The lowest level is 1, not 0, so -3 is lifted further than the other counters.
    EXPECT_EQ(g.MaxLevel, 1);
    EXPECT_EQ(g.IoTotalKill, 0);
    EXPECT_EQ(g.IoTotalWin, 2);
    // Three fields were mended, but they share a single log line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Meat -40 lifted to 0"));
    EXPECT_EQ(Stored(), LiveText());
}

TEST_F(RecordRepairTest, AWinRaisesTheReachedLevelToAtMostTheLevelAfterIt)
{
    TavSave::LoadTavConfig();
    // Winning a level opens the one after it, but the reached level rises by at most one, never
    // falls and stops at 60. Winning 12 at 12 gives 13, while winning 10 at 3 gives only 4. In the
    // last case, adding 1 to the won level would overflow.
    struct Case {
        int32_t Reached, Won, Expected;
    } cases[] = {{12, 1, 12}, {12, 11, 12}, {12, 12, 13}, {3, 10, 4}, {59, 59, 60}, {60, 60, 60}, {1, INT_MAX, 2}};
    for (const Case& c : cases) {
        GameModels::GetGameData().MaxLevel = c.Reached;
        GameModels::RaiseMaxLevelAfterWin(c.Won);
        EXPECT_EQ(GameModels::GetGameData().MaxLevel, c.Expected) << c.Reached << " after winning " << c.Won;
    }
}

TEST_F(RecordRepairTest, UnknownFieldsAtEveryLevelAreWrittenBackUnchanged)
{
    // Puts unknown keys in the record itself, in each section and inside list entries, with values
    // of several kinds: text, fractions, lists, objects and null.
    const std::string text =
        R"({"GameData":{"UserName":"Ann","Meat":5,"MaxLevel":3,"Title":"king","Badges":[1,{"a":null}]},)"
        R"("DinoData":{"DinoEquipId":0,"Owners":[{"Id":0,"Skin":"red","Since":1.5}],"Favourite":0},)"
        R"("LoginRewardData":{"Day":1,"DayOwners":[1],"Streak":{"best":4}},)"
        R"("QuestData":{"Owners":[{"Id":2,"Amount":3,"Index":0,"Seen":true}],"Season":"w"},)"
        R"("IsFirst":true,"Future":{"x":[1,2,3],"y":"z"}})";
    Settings::SetString(SettingKeys::TavConfig, text);
    FirstRunDefaults::LoadAndApply();
    // A sound record is not rewritten on load, so real changes are needed to make the game save
    // it.
    GameModels::SetMeat(10);
    DinoModels::Buy(3);
    const auto saved = nlohmann::json::parse(Stored());
    const auto before = nlohmann::json::parse(text);
    EXPECT_EQ(saved["GameData"]["Meat"], 15);
    for (const char* path : {"/GameData/Title", "/GameData/Badges", "/DinoData/Owners/0/Skin", "/DinoData/Owners/0/Since",
                             "/DinoData/Favourite", "/LoginRewardData/Streak", "/QuestData/Owners/0/Seen",
                             "/QuestData/Season", "/Future"}) {
        const nlohmann::json::json_pointer at(path);
        // Checked before the values are compared, because [] on a const document needs the path to
        // exist.
        ASSERT_TRUE(saved.contains(at)) << path;
        EXPECT_EQ(saved[at], before[at]) << path;
    }
    EXPECT_FALSE(saved["DinoData"]["Owners"][1].contains("Skin")) << "a new entry has no borrowed keys";
    // A second load and save changes nothing more.
    const std::string once = Stored();
    // Empties the live record, so the unknown keys can only come back from the stored text.
    TavSave::TavConfig = {};
    FirstRunDefaults::LoadAndApply();
    TavSave::SaveTavConfig();
    EXPECT_EQ(Stored(), once);
}

TEST_F(RecordRepairTest, ARecordStoredAsANumberIsKeptAside)
{
    // The record is expected as text, so a number under its key counts as unreadable. It is kept
    // as the text "7" under the other key rather than lost.
    Settings::SetInt(SettingKeys::TavConfig, 7);
    FirstRunDefaults::LoadAndApply();
    EXPECT_EQ(Settings::GetString(SettingKeys::TavConfigUnreadable), "7");
    EXPECT_EQ(Stored(), LiveText()) << "a proper record takes its place";
}

TEST_F(RecordRepairTest, AnUnreadableRecordIsRestoredFromTheLastGoodStart)
{
    zktest::ScratchDir dir;
    // The store has to live in a directory here, because its contents must survive Close; each
    // close followed by an empty record stands for the end of a session.
    ASSERT_TRUE(Settings::Open(dir.Path()));
    FirstRunDefaults::LoadAndApply(); // first start: the backup holds the fresh record
    GameModels::SetMeat(700);
    DinoModels::Buy(4);
    Settings::Close();
    TavSave::TavConfig = {};

    ASSERT_TRUE(Settings::Open(dir.Path()));
    FirstRunDefaults::LoadAndApply(); // a good start: backed up with the meat
    GameModels::SetMeat(50);          // what this session adds may be lost
    // Written straight to the settings, past the record code, as an interrupted write would leave
    // it.
    Settings::SetString(SettingKeys::TavConfig, R"({"GameData":{"Meat":)"); // cut short
    Settings::Close();
    TavSave::TavConfig = {};

    ASSERT_TRUE(Settings::Open(dir.Path()));
    zk::LogCapture log;
    FirstRunDefaults::LoadAndApply();
    // The backup dates from the start of the second session, so it has the 700 meat and zarvok 4
    // of the first session but not the 50 added later.
    EXPECT_EQ(GameModels::GetGameData().Meat, 700);
    EXPECT_TRUE(DinoModels::IsBuy(4));
    EXPECT_EQ(Settings::GetString(SettingKeys::TavConfigUnreadable), R"({"GameData":{"Meat":)");
    EXPECT_TRUE(log.Contains("backup"));
    EXPECT_EQ(Settings::StoredString(SettingKeys::TavConfig), LiveText());
}

} // namespace
