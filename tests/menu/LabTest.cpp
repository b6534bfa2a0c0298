// The zarvok lab played through the menu: browsing and equipping, the four
// ways to unlock, the upgrade tables to their end, and the deploy button's
// refusal of a zarvok not owned.

#include "menu/MenuFixture.h"

#include "app/PopupDeployMode.h"
#include "data/DinoModels.h"
#include "framework/PopupConfirm.h"
#include "menu/PanelMeatUI.h"
#include "menu/PanelUpgradeUI.h"
#include "menu/TutorialMenuUI.h"
#include "menu/ZarvokUI.h"
#include "platform/render/Light.h"
#include "platform/ui/Image.h"

namespace zarvok::test {
namespace {

namespace paths = menu_paths;

// These prefixes end in a slash so that a control's name can be appended directly.
const std::string kBuy = std::string(paths::LabPanel) + "/PanelBuy/";
const std::string kUpgrade = std::string(paths::LabPanel) + "/PanelUpgrade/";
const std::string kConfirm = "ConfirmCanvas/PopupConfirm/PanelMain/";

class LabTest : public MenuFixture {
protected:
    // Browses with the next arrow until zarvok `id` is on the stage.
    void BrowseTo(int id)
    {
        // The roster has 16 entries, so 16 taps make a full round and the loop ends even if `id`
        // never comes up. Browsing onto an owned zarvok also equips it, so the way to `id` can
        // change the equipped one.
        for (int i = 0; i < 16 && ZarvokUI::Instance().IndexId != id; ++i)
            Tap(paths::Next, 0.05f);
        // A failure here returns from this helper only; the calling test goes on.
        ASSERT_EQ(ZarvokUI::Instance().IndexId, id);
    }

    static bool Owned(int id) { return DinoModels::IsBuy(id); }
    static int Equipped() { return DinoModels::GetData().DinoEquipId; }
    // The equipped id as the store holds it.
    static bool StoredEquip(int id)
    {
        // Searches the saved text itself, not the model in memory, so it proves that the change
        // was written. It depends on the JSON having no space after the colon.
        return zk::Settings::GetString(SettingKeys::TavConfig).find("\"DinoEquipId\":" + std::to_string(id)) !=
               std::string::npos;
    }
};

TEST_F(LabTest, BrowsingWrapsRoundTheRosterAndEquipsOnlyOwnedZarvoks)
{
    // Ownership and equipment are set before the menu opens, because the stage starts on the
    // equipped zarvok.
    DinoModels::Buy(3);
    DinoModels::Equip(0);
    OpenMenu();
    ZarvokUI& stage = ZarvokUI::Instance();
    EXPECT_EQ(stage.IndexId, 0);
    EXPECT_TRUE(stage.DinoList[0]->ActiveSelf());

    Tap(paths::Prev, 0.05f);
    EXPECT_EQ(stage.IndexId, 15) << "before the first comes the last";
    EXPECT_TRUE(stage.DinoList[15]->ActiveSelf());
    EXPECT_FALSE(stage.DinoList[0]->ActiveSelf());
    EXPECT_TRUE(Shown("MenuCanvas/PanelLocked"));
    EXPECT_EQ(stage.LightLocked->Color, stage.ColorLock);
    EXPECT_EQ(stage.ButtonDeploy->Color, stage.ColorNotActive) << "the locked look";
    EXPECT_EQ(Equipped(), 0) << "a locked zarvok is not equipped";

    Tap(paths::Next, 0.05f);
    EXPECT_EQ(stage.IndexId, 0) << "after the last comes the first";
    EXPECT_EQ(stage.ButtonDeploy->Color, stage.ColorActive);
    // Passes 1 and 2, which are not owned, and stops on 3, which is. Equipping therefore shows on
    // arrival, with no further tap.
    BrowseTo(3);
    EXPECT_FALSE(Shown("MenuCanvas/PanelLocked"));
    EXPECT_EQ(stage.LightLocked->Color, stage.ColorUnlock);
    EXPECT_EQ(Equipped(), 3);
    EXPECT_TRUE(StoredEquip(3)) << "equipping by browsing is saved";
    // The shown number counts from one, so id 3 reads as 4.
    EXPECT_EQ(Text("MenuCanvas/TxtZarvokName"), "怪物 4");
}

TEST_F(LabTest, TheOpenPanelFollowsTheBrowsing)
{
    OpenMenu();
    Tap(paths::Lab);
    EXPECT_TRUE(PanelUpgradeUI::Instance().IsPopupShow());
    EXPECT_FALSE(Shown("MenuCanvas/BottomBar/Panel")) << "the bar gives way to the panel";
    EXPECT_TRUE(Shown(kUpgrade + "ButtonPower"));
    // Moves from the owned zarvok 0 to zarvok 1 with the panel still open, so its content has to
    // switch from upgrades to the ways of unlocking.
    Tap(paths::Next);
    EXPECT_TRUE(Shown(kBuy + "LevelUnlock")) << "zarvok 1 waits for level 5";
    EXPECT_EQ(Text(kBuy + "LevelUnlock/TxtLevelRequired"), "通过关卡 5");
    Tap(std::string(paths::LabPanel) + "/ButtonClose");
    EXPECT_FALSE(PanelUpgradeUI::Instance().IsPopupShow());
    EXPECT_TRUE(Shown("MenuCanvas/BottomBar/Panel"));
}

TEST_F(LabTest, AMeatPurchaseIsRefusedWhenShortAndPaysAndEquipsOtherwise)
{
    OpenMenu();
    BrowseTo(5); // 15,000 meat
    Tap(paths::Lab);
    EXPECT_TRUE(Shown(kBuy + "ButtonBuyMeat"));
    EXPECT_EQ(Text(kBuy + "ButtonBuyMeat/TxtMeat"), "15000");

    // One short of the price, to pin the boundary: 14999 is refused and 15000 is accepted.
    SetMeat(14999);
    Tap(kBuy + "ButtonBuyMeat");
    EXPECT_TRUE(Shown(kConfirm + "TxtMessage"));
    EXPECT_EQ(Text(kConfirm + "TxtMessage"), "肉不够");
    EXPECT_EQ(Text(kConfirm + "TxtTitle"), "Warning");
    EXPECT_FALSE(Owned(5));
    EXPECT_EQ(Meat(), 14999);
    // Closes the message so that the next tap can reach the buy button.
    Tap(kConfirm + "ButtonYes");

    SetMeat(15000);
    PanelMeatUI::Instance().UpdateMeat(0); // the counter shows the balance set above
    // Lets the counter settle on 15000 first. Otherwise the count measured after the purchase
    // would not start from a known number.
    engine.RunFor(PanelMeatUI::CountSeconds + 0.1f);
    // The short wait catches the counter on its way. The balance is already 0 while the display
    // still lies between 0 and 15000, so the two must be checked separately.
    Tap(kBuy + "ButtonBuyMeat", 0.1f);
    EXPECT_TRUE(Owned(5));
    EXPECT_EQ(Equipped(), 5);
    EXPECT_EQ(Meat(), 0);
    const int64_t midCount = PanelMeatUI::Instance().Shown();
    EXPECT_GT(midCount, 0) << "the counter counts down, not jumps";
    EXPECT_LT(midCount, 15000);
    engine.RunFor(PanelMeatUI::CountSeconds);
    EXPECT_EQ(Text("MenuCanvas/PanelMeat/TxtMeat"), "0");
    EXPECT_TRUE(Shown(kUpgrade + "ButtonPower")) << "the panel turns to the upgrades";
    EXPECT_FALSE(Shown("MenuCanvas/PanelLocked"));
    EXPECT_TRUE(StoredEquip(5));
}

TEST_F(LabTest, ALevelUnlockNeedsTheLevelAndThenCostsNothing)
{
    // One level below the 5 that zarvok 1 asks for.
    GameModels::GetGameData().MaxLevel = 4;
    SetMeat(1000);
    OpenMenu();
    BrowseTo(1);
    Tap(paths::Lab);
    EXPECT_TRUE(Shown(kBuy + "LevelUnlock"));
    EXPECT_FALSE(Shown(kBuy + "ButtonUnlockNow"));

    GameModels::GetGameData().MaxLevel = 5;
    // MaxLevel was written straight to the model. Browsing away and back shows zarvok 1 afresh,
    // and the panel then offers the unlock.
    Tap(paths::Next);
    Tap(paths::Prev);
    EXPECT_FALSE(Shown(kBuy + "LevelUnlock"));
    Tap(kBuy + "ButtonUnlockNow");
    EXPECT_TRUE(Owned(1));
    EXPECT_EQ(Equipped(), 1);
    EXPECT_EQ(Meat(), 1000);
}

TEST_F(LabTest, AnAdvertisementUnlocksOnlyWhenWatchedToTheEnd)
{
    OpenMenu();
    BrowseTo(6);
    Tap(paths::Lab);
    // Half a second into a two-second video: it is on screen but has not yet earned the reward.
    Tap(kBuy + "ButtonWatchAds", 0.5f);
    EXPECT_EQ(adsShown, std::vector<std::string>{"r"});
    EXPECT_FALSE(Owned(6)) << "not before the video has ended";
    // Together with the half second above this makes 3 s, well past the end of the video.
    engine.RunFor(static_cast<float>(RewardedSeconds) + 0.5f);
    EXPECT_TRUE(Owned(6));
    EXPECT_EQ(Equipped(), 6);
    EXPECT_TRUE(Shown(kUpgrade + "ButtonSpeed"));
}

TEST_F(LabTest, ADailyRewardZarvokNamesItsLoginDay)
{
    OpenMenu();
    BrowseTo(9);
    Tap(paths::Lab);
    EXPECT_TRUE(Shown(kBuy + "DailyReward"));
    // The comparison is exact, so the space at the end of the text counts.
    EXPECT_EQ(Text(kBuy + "DailyReward/TxtDailyReward"), "玩游戏 4 ");
}

TEST_F(LabTest, EachPowerStepShowsItsValueAndPriceUpToTheEndOfTheTable)
{
    // Zarvok 0's power table and the price of reaching each step.
    const char* values[] = {"100", "130", "160", "190", "220", "250", "280", "310", "340", "400"};
    // Entry `i` is the price of reaching step `i`, so the first is 0 and is never charged. The
    // other nine add up to the 15400 set below, which is why the balance ends at exactly 0.
    const int prices[] = {0, 500, 800, 1100, 1400, 1700, 2000, 2300, 2600, 3000};
    SetMeat(15400); // the whole table
    OpenMenu();
    Tap(paths::Lab);
    const std::string power = kUpgrade + "ButtonPower/";
    // Ten values need nine purchases. In the first round the button shows 100 and asks 500, and
    // the tap takes the balance from 15400 to 14900 and the index from 0 to 1.
    for (int step = 0; step < 9; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Text(power + "TxtUpgrade"), values[step]);
        ASSERT_TRUE(Shown(power + "PanelMeat"));
        EXPECT_FALSE(Shown(power + "PanelWatchAds"));
        EXPECT_FALSE(Shown(power + "TxtMax"));
        EXPECT_EQ(Text(power + "PanelMeat/TxtMeat"), std::to_string(prices[step + 1]));
        const int before = Meat();
        // Drops the trailing slash, since the tap goes to the button itself and not to one of its
        // children.
        Tap(power.substr(0, power.size() - 1));
        EXPECT_EQ(Meat(), before - prices[step + 1]);
        EXPECT_EQ(DinoModels::GetDinoOwner(0)->UpgradePowerIndex, step + 1);
    }
    EXPECT_EQ(Text(power + "TxtUpgrade"), "400");
    EXPECT_FALSE(Shown(power + "PanelMeat")) << "no step after the last";
    EXPECT_FALSE(Shown(power + "PanelWatchAds"));
    EXPECT_TRUE(Shown(power + "TxtMax")) << "the end of the table says so";
    EXPECT_EQ(Meat(), 0);
    // More than the dearest step costs, so a tap that changes nothing cannot be put down to a lack
    // of meat.
    SetMeat(5000);
    Tap(power.substr(0, power.size() - 1));
    EXPECT_EQ(Meat(), 5000) << "a finished table takes nothing";
    EXPECT_EQ(DinoModels::GetDinoOwner(0)->UpgradePowerIndex, 9);
    // Every step was paid in meat, so no video may have been started along the way.
    EXPECT_EQ(adsShown.size(), 0u);
}

TEST_F(LabTest, ShortOfMeatAnUpgradeIsOfferedForAnAdvertisement)
{
    // Too little for the first speed step, which makes the button offer a video in place of a
    // price.
    SetMeat(200);
    OpenMenu();
    Tap(paths::Lab);
    const std::string speed = kUpgrade + "ButtonSpeed";
    EXPECT_EQ(Text(speed + "/TxtUpgrade"), "3");
    EXPECT_TRUE(Shown(speed + "/PanelWatchAds"));
    EXPECT_FALSE(Shown(speed + "/PanelMeat"));
    // The same button serves both ways of paying; with this balance the tap starts the video, and
    // the step is granted once it has run out.
    Tap(speed);
    engine.RunFor(static_cast<float>(RewardedSeconds) + 0.5f);
    EXPECT_EQ(DinoModels::GetDinoOwner(0)->UpgradeSpeedIndex, 1);
    EXPECT_EQ(Meat(), 200) << "the advertisement paid, not the meat";
    EXPECT_EQ(Text(speed + "/TxtUpgrade"), "3.2");
}

TEST_F(LabTest, TheDeployButtonRefusesAZarvokNotOwned)
{
    OpenMenu();
    Tap(paths::Prev, 0.05f); // zarvok 15
    Tap(paths::Deploy);
    EXPECT_EQ(Text(kConfirm + "TxtMessage"), "Zarvok is locked");
    // The message only informs, so there is no second choice to offer.
    EXPECT_FALSE(Shown(kConfirm + "ButtonNo"));
    EXPECT_FALSE(PopupDeployMode::Instance().PopupBase->IsShow());
    // The message has to be closed before the arrow and the deploy button are used again.
    Tap(kConfirm + "ButtonYes");
    Tap(paths::Next, 0.05f); // zarvok 0, owned
    Tap(paths::Deploy);
    EXPECT_TRUE(PopupDeployMode::Instance().PopupBase->IsShow());
}

TEST_F(LabTest, TheFirstVisitHandLeadsStraightIntoLevelOne)
{
    // Removing the key before the menu opens makes this count as a first visit.
    zk::Settings::DeleteKey(SettingKeys::HandTutorialPlay);
    OpenMenu();
    ASSERT_TRUE(TutorialMenuUI::Instance().IsShowing());
    Tap(paths::Deploy, 0.1f);
    EXPECT_FALSE(PopupDeployMode::Instance().PopupBase->IsShow()) << "no mode choice on the first visit";
    EXPECT_EQ(GameSave::GameMode, GameEnum::GameMode::Campaign);
    EXPECT_EQ(GameSave::GetCurrentLevel(), 1);
    EXPECT_TRUE(TutorialMenuUI::IsTutorialHandPlay());
    // Leaves time for the scene change that the tap started; the list below then shows that only
    // the loading scene was requested.
    engine.RunFor(3.0f);
    EXPECT_EQ(loaded, std::vector<std::string>{Constants::LoadingScene});

    // The key is not removed again here, so the second opening finds the tutorial marked as
    // played.
    OpenMenu();
    EXPECT_FALSE(TutorialMenuUI::Instance().IsShowing()) << "passed for good";
}

TEST_F(LabTest, NoHandPastTheFirstLevel)
{
    zk::Settings::DeleteKey(SettingKeys::HandTutorialPlay);
    // The key is missing just as on a first visit, so the level reached is what keeps the hand
    // away.
    GameModels::GetGameData().MaxLevel = 2;
    OpenMenu();
    EXPECT_FALSE(TutorialMenuUI::Instance().IsShowing());
}

} // namespace
} // namespace zarvok::test
