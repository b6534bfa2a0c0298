// Every screen of the menu in both languages at 1280x720: each text comes from
// the text table and fits the widget it is drawn in.

#include "menu/MenuFixture.h"

#include "app/PopupDeployMode.h"
#include "arena/PanelChooseMapUI.h"
#include "arena/PopupMultiPlayerConfig.h"
#include "framework/PopupConfirm.h"
#include "menu/PanelUpgradeUI.h"
#include "menu/PopupHack.h"
#include "menu/PopupLoginReward.h"
#include "menu/PopupQuest.h"
#include "menu/PopupReward.h"
#include "menu/PopupSettings.h"
#include "menu/SettingSlots.h"
#include "menu/ZarvokUI.h"
#include "support/TextFit.h"

#include <algorithm>

namespace zarvok::test {
namespace {

class MenuTextsTest : public MenuFixture {
protected:
    zktest::TextSurvey survey;

    void SetUp() override
    {
        MenuFixture::SetUp();
        zk::Screen::Set(zk::Vec2(1280, 720));
    }

    void Look(const char* when)
    {
        engine.RunFor(0.5f);
        SCOPED_TRACE(when);
        zktest::SurveyScene(zk::SceneManager::Active(), survey);
    }

    static void Activate(const std::string& path)
    {
        zk::GameObject* o = zk::UiTestDriver::Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->SetActive(true);
    }

    // Opens every screen and state of the menu and reads them.
    void WalkMenu()
    {
        OpenMenu();
        Look("menu");
        // The lab with each zarvok: owned, bought with meat, by ad, by login day, by level.
        ASSERT_TRUE(Tap(menu_paths::Lab));
        for (int id = 0; id < 16; ++id) {
            ZarvokUI::Instance().Show(id);
            PanelUpgradeUI::Instance().Show();
            Look("lab");
        }
        // The states of an upgrade button and the unlock of a zarvok whose level is reached.
        const std::string lab = std::string(menu_paths::LabPanel) + "/";
        ZarvokUI::Instance().Show(0);
        PanelUpgradeUI::Instance().Show();
        for (const char* part : {"PanelMeat", "PanelWatchAds", "TxtMax"})
            Activate(lab + "PanelUpgrade/ButtonPower/" + part);
        Look("lab: upgrade states");
        ZarvokUI::Instance().Show(4);
        PanelUpgradeUI::Instance().Show();
        Activate(lab + "PanelBuy");
        Activate(lab + "PanelBuy/ButtonUnlockNow");
        Look("lab: unlock now");
        PopupConfirm::Instance().Show(zk::Txt(PanelUpgradeUI::NoMeatTitle), zk::Txt(PanelUpgradeUI::NoMeatText));
        Look("no meat");
        PopupConfirm::Instance().Show(zk::Txt(ZarvokUI::LockedTitle), zk::Txt(ZarvokUI::LockedText)).HideNo();
        Look("locked");
        PopupConfirm::Instance().Hide();
        PopupLoginReward::Instance().Show();
        Activate(std::string(menu_paths::LoginPanel) + "/LoginRewardSlot_1/TickIcon");
        Look("login reward");
        PopupReward::Instance().Show(GameEnum::RewardType::Meat, 2000);
        Look("reward: meat");
        PopupReward::Instance().Show(GameEnum::RewardType::Dino, 9);
        Look("reward: zarvok");
        PopupQuest::Instance().Show();
        Look("quests");
        GameModels::GetGameData().UserName = std::string(); // the name field shows its hint
        PopupSettings::Instance().Show();
        Look("settings");
        PopupSettings::Instance().Blood->OnClick();
        Look("settings, blood switched");
        PopupHack::Instance().Show();
        Look("developer");
        for (int level : {5, 30}) {
            GameModels::GetGameData().MaxLevel = level;
            PopupDeployMode::Instance().Show();
            Look("mode choice");
        }
        GameModels::GetGameData().MaxLevel = 5;
        PopupMultiPlayerConfig::Instance().Show();
        for (const char* panel : {"PanelCheckInternet", "PanelChooseMap", "PanelIo"})
            Activate(std::string("MenuCanvas/PopupMultiPlayerConfig/PanelMain/") + panel);
        for (const char* slot : {"Slot_0/Loading", "Slot_1/User"}) // one slot searching, one found
            Activate(std::string("MenuCanvas/PopupMultiPlayerConfig/PanelMain/PanelIo/") + slot);
        if (PanelChooseMapUI* maps = PopupMultiPlayerConfig::Instance().PanelChooseMap.Get())
            maps->Show();
        Look("arena setup");
        Activate("MenuCanvas/TutorialMenu/HandTutorialPlay");
        Look("first visit");
    }
};

TEST_F(MenuTextsTest, EveryTextIsFromTheTableAndFitsInBothLanguages)
{
    for (zk::Language language : {zk::Language::Chinese, zk::Language::English}) {
        SCOPED_TRACE(zk::LanguageCode(language));
        ASSERT_TRUE(UseLanguage(language));
        survey = {};
        WalkMenu();
        EXPECT_GT(survey.Labels, 100);
        for (const std::string& problem : survey.Problems)
            ADD_FAILURE() << problem;
        // Every key of the menu's screens was on one of them.
        const std::vector<std::string> prefixes = {"menu.", "lab.", "login.", "reward.", "quest.", "settings.",
                                                   "deploy.", "confirm.", "dev.", "zarvok.", "game."};
        const std::set<std::string> offScreen = {
            "dev.hide_ui", "dev.level_up", "dev.power", "dev.shadows", // the developer panel's level buttons
            "settings.share_text", // on the clipboard
            "settings.copied", "settings.copy_failed", // the menu's message panel, in the settings test
        };
        for (const std::string& key : zk::Strings::Table().Keys()) {
            const bool mine = std::any_of(prefixes.begin(), prefixes.end(),
                                          [&](const std::string& p) { return key.rfind(p, 0) == 0; });
            if (mine && !offScreen.count(key)) {
                EXPECT_TRUE(survey.Keys.count(key)) << key << " was on no screen of the menu";
            }
        }
    }
}

TEST_F(MenuTextsTest, SwitchingTheLanguageRelabelsTheOpenScreens)
{
    ASSERT_TRUE(UseLanguage(zk::Language::Chinese));
    OpenMenu();
    ASSERT_TRUE(Tap(menu_paths::Setting));
    const std::string row = std::string(menu_paths::SettingsPanel) + "/ButtonLanguage";
    EXPECT_EQ(Text(row + "/TxtLanguage"), "中文");
    EXPECT_EQ(Text(std::string(menu_paths::SettingsPanel) + "/TxtTitle"), "设置");
    ASSERT_TRUE(Tap(row));
    EXPECT_EQ(zk::Strings::Current(), zk::Language::English);
    EXPECT_EQ(zk::Settings::GetString(SettingKeys::Language), "en");
    EXPECT_EQ(Text(row + "/TxtLanguage"), "English");
    EXPECT_EQ(Text(std::string(menu_paths::SettingsPanel) + "/TxtTitle"), "SETTINGS");
    // The screens behind it too, texts with numbers included.
    EXPECT_EQ(Text("MenuCanvas/TxtLevel"), "Level 1");
    EXPECT_EQ(Text("MenuCanvas/ButtonDeploy/TxtDeploy"), "DEPLOY");
    // The stored choice wins over the system's language at the next start.
    ASSERT_TRUE(UseLanguage(zk::Language::Chinese));
    EXPECT_EQ(ChosenLanguage(), zk::Language::English);
    ASSERT_TRUE(UseChosenLanguage());
    EXPECT_EQ(zk::Strings::Current(), zk::Language::English);
    ASSERT_TRUE(Tap(row));
    EXPECT_EQ(zk::Strings::Current(), zk::Language::Chinese);
    EXPECT_EQ(zk::Settings::GetString(SettingKeys::Language), "zh");
    EXPECT_EQ(Text("MenuCanvas/TxtLevel"), "关卡 1");
}

} // namespace
} // namespace zarvok::test
