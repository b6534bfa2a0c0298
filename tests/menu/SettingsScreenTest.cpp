// The settings popup as a player meets it: each switch and the name kept
// across a restart of the app, names in Chinese and names too long, and the
// share and rate actions in their desktop forms.

#include "menu/MenuFixture.h"

#include "menu/PopupSettings.h"
#include "menu/SettingSlots.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Utf8.h"

namespace zarvok::test {
namespace {

// Works the settings popup by taps and typed text, then checks the widgets, the settings store,
// the game record and the device calls. Tests about lasting values follow a fixed order:
// UseStoreOnDisk, OpenSettings, the changes, Restart, then OpenSettings again so that the widgets
// are built from the reloaded data. The others stay with the store the fixture prepared. Shared
// state such as the input focus, the open store and the vibration hook is put back before the next
// test.
const std::string kPanel = menu_paths::SettingsPanel;

class SettingsScreenTest : public MenuFixture {
protected:
    // The store kept in the scratch folder, so that it outlives a "restart".
    void UseStoreOnDisk()
    {
        // The store is opened before the record is cleared and the defaults applied, so that they
        // are written to the folder and found again by Restart.
        ASSERT_TRUE(zk::Settings::Open(dir.Path()));
        TavSave::TavConfig = {};
        FirstRunDefaults::LoadAndApply();
        // Repeated from the fixture's SetUp, whose value went to the store in use before this one
        // was opened.
        zk::Settings::SetInt(SettingKeys::HandTutorialPlay, 1);
    }
    // The app closed and started again on the same data: the record reloaded
    // as the splash loads it.
    void Restart()
    {
        zk::Settings::Close();
        ASSERT_TRUE(zk::Settings::Open(dir.Path()));
        // Empties the record in memory; without this a value could seem to survive the restart
        // though it was never saved.
        TavSave::TavConfig = {};
        EXPECT_FALSE(FirstRunDefaults::LoadAndApply()) << "not a first start";
    }
    void OpenSettings()
    {
        OpenMenu();
        Tap(menu_paths::Setting);
    }
    static zk::Vec4 Icon(const char* row)
    {
        return zk::UiTestDriver::Find(kPanel + "/" + row + "/Icon")->GetComponent<zk::Image>()->Color;
    }
    // The blood row shows its state in the colour of its text, the other switches in that of their
    // icon.
    static zk::Vec4 BloodColour()
    {
        return zk::UiTestDriver::Find(kPanel + "/ButtonBlood/TxtBlood")->GetComponent<zk::Label>()->Color;
    }
    // Types into the name field as a player would: tap it, clear it, type.
    void TypeName(std::string_view text)
    {
        Tap(kPanel + "/Username/InputName", 0.05f);
        // The loop below uses the focused field on each pass, so the focus has to be there first.
        ASSERT_NE(zk::UiInput::Focused(), nullptr);
        // Deletes from the end until nothing is left. Even a fresh player's field is not empty: it
        // holds two spaces.
        while (!zk::UiInput::Focused()->Text().empty())
            zk::UiInput::KeyBackspace();
        zk::UiInput::TextInput(text);
        // Return ends the typing, and the tick after it gives the popup time to take the name
        // over.
        zk::UiInput::KeyReturn();
        engine.Tick();
    }
    void TearDown() override
    {
        // Runs before the base class clears up: the focus is dropped while the menu still exists,
        // and the store is closed while the scratch folder, a member of the fixture, is still
        // there.
        zk::UiInput::Reset();
        zk::Settings::Close();
        MenuFixture::TearDown();
    }
};

TEST_F(SettingsScreenTest, AFreshPlayerSeesEverythingOnButBlood)
{
    OpenSettings();
    for (const char* row : {"ButtonSound", "ButtonMusic", "ButtonVibration"})
        EXPECT_EQ(Icon(row), SettingOnColor) << row;
    EXPECT_EQ(Text(kPanel + "/ButtonBlood/TxtBlood"), "BLOOD : OFF");
    EXPECT_EQ(BloodColour(), SettingOffColor);
    EXPECT_EQ(zk::UiTestDriver::Find(kPanel + "/Username/InputName")->GetComponent<zk::InputField>()->Text(), "  ");
}

TEST_F(SettingsScreenTest, EverySwitchAndTheNameSurviveARestart)
{
    UseStoreOnDisk();
    OpenSettings();
    // Sound is left alone on purpose: after the restart it must still be on, while the three
    // tapped switches have changed.
    Tap(kPanel + "/ButtonMusic", 0.05f);
    Tap(kPanel + "/ButtonVibration", 0.05f);
    Tap(kPanel + "/ButtonBlood", 0.05f);
    TypeName("Rex");
    EXPECT_EQ(Icon("ButtonMusic"), SettingOffColor);
    EXPECT_EQ(Text(kPanel + "/ButtonBlood/TxtBlood"), "BLOOD : ON");

    Restart();
    OpenSettings();
    EXPECT_EQ(Icon("ButtonSound"), SettingOnColor);
    EXPECT_EQ(Icon("ButtonMusic"), SettingOffColor);
    EXPECT_EQ(Icon("ButtonVibration"), SettingOffColor);
    EXPECT_EQ(Text(kPanel + "/ButtonBlood/TxtBlood"), "BLOOD : ON");
    EXPECT_EQ(BloodColour(), SettingOnColor);
    EXPECT_EQ(GameModels::GetGameData().UserName.value_or("?"), "Rex");

    // And back: sound off, the others on again, blood off.
    for (const char* row : {"ButtonSound", "ButtonMusic", "ButtonVibration", "ButtonBlood"})
        Tap(kPanel + "/" + row, 0.05f);
    Restart();
    OpenSettings();
    EXPECT_EQ(Icon("ButtonSound"), SettingOffColor);
    EXPECT_EQ(Icon("ButtonMusic"), SettingOnColor);
    EXPECT_EQ(Icon("ButtonVibration"), SettingOnColor);
    EXPECT_EQ(Text(kPanel + "/ButtonBlood/TxtBlood"), "BLOOD : OFF");
}

TEST_F(SettingsScreenTest, TwoTapsOnBloodLeaveItsStoredValueAsItWas)
{
    OpenSettings();
    // Compares the stored number with itself, so the test does not depend on which value means on.
    // The -1 is what a missing key would read as.
    const int before = zk::Settings::GetInt(SettingKeys::SettingBlood, -1);
    Tap(kPanel + "/ButtonBlood", 0.05f);
    EXPECT_NE(zk::Settings::GetInt(SettingKeys::SettingBlood, -1), before);
    Tap(kPanel + "/ButtonBlood", 0.05f);
    EXPECT_EQ(zk::Settings::GetInt(SettingKeys::SettingBlood, -1), before);
}

TEST_F(SettingsScreenTest, NamesInChineseAreKeptAndLongNamesCutAtTheLimit)
{
    UseStoreOnDisk();
    OpenSettings();
    // Seven characters in 13 bytes of UTF-8: three Chinese ones of three bytes each, a space and
    // three letters.
    TypeName("霸王龙 Rex");
    EXPECT_EQ(GameModels::GetGameData().UserName.value_or("?"), "霸王龙 Rex");
    Restart();
    EXPECT_EQ(GameModels::GetGameData().UserName.value_or("?"), "霸王龙 Rex");

    std::string tooLong;
    // Thirty characters make 90 bytes, so a limit counted in bytes would keep fewer characters
    // than MaxNameLength and could cut one in the middle.
    for (int i = 0; i < 30; ++i)
        tooLong += "龙";
    OpenSettings();
    TypeName(tooLong);
    const std::string stored = GameModels::GetGameData().UserName.value_or("");
    EXPECT_EQ(zk::utf8::Length(stored), static_cast<size_t>(SettingUsernameSlot::MaxNameLength));
    // Cleaning the stored name changes nothing, which would not hold if the cut had left part of a
    // character behind.
    EXPECT_EQ(zk::utf8::SanitizeLine(stored), stored) << "whole characters only";

    TypeName("");
    // UserName is optional: "?" would mean that no name is set, which differs from an empty one.
    EXPECT_EQ(GameModels::GetGameData().UserName.value_or("?"), "") << "an empty name is stored as empty";
}

TEST_F(SettingsScreenTest, ShareCopiesTheInvitationAndRateOpensTheStorePage)
{
    OpenSettings();
    Tap(kPanel + "/ButtonShare", 0.05f);
    // An ASSERT, because the entry is indexed right after it.
    ASSERT_EQ(device->Copied.size(), 1u);
    EXPECT_NE(device->Copied[0].find("Download and share game with your friends."), std::string::npos);
    EXPECT_NE(device->Copied[0].find(Constants::StoreUrl), std::string::npos);
    EXPECT_TRUE(Shown("MenuCanvas/TooltipMessage/Panel")) << "the player is told";
    EXPECT_EQ(Text("MenuCanvas/TooltipMessage/Panel/TxtMessage"), "已复制到剪贴板");

    Tap(kPanel + "/ButtonRate", 0.05f);
    EXPECT_EQ(device->Opened, std::vector<std::string>{Constants::StoreUrl});

    // Written while the popup is open, so the page must be looked up at the tap and not when the
    // popup is built.
    zk::Settings::SetString(SettingKeys::StoreUrl, "https://store.example.org/app/zarvok");
    Tap(kPanel + "/ButtonRate", 0.05f);
    EXPECT_EQ(device->Opened.back(), "https://store.example.org/app/zarvok") << "the setting names the page";
}

TEST_F(SettingsScreenTest, SwitchingVibrationOnBuzzesOnce)
{
    // The hook is static and captures this test, so it has to be cleared at the end; left in place
    // it would point to a destroyed fixture.
    SoundManager::Vibrate = [this] { device->Vibrate(0.3f); };
    OpenSettings();
    // Vibration starts on for a fresh player, so the first tap switches it off and only the second
    // one may buzz.
    Tap(kPanel + "/ButtonVibration", 0.05f); // off: still
    EXPECT_EQ(device->Vibrations, 0);
    Tap(kPanel + "/ButtonVibration", 0.05f); // on
    EXPECT_EQ(device->Vibrations, 1);
    SoundManager::Vibrate = nullptr;
}

} // namespace
} // namespace zarvok::test
