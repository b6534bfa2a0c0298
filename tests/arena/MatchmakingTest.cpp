// The menu's arena popup: the internet check, the map choice and its lock,
// and the staged joins that lead into the match.

#include "arena/ArenaFixture.h"
#include "arena/IoSlot.h"
#include "arena/PanelChooseMapUI.h"
#include "arena/PopupMultiPlayerConfig.h"
#include "data/GameModels.h"
#include "data/TavSave.h"
#include "framework/ButtonUI.h"
#include "framework/PopupConfirm.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "scenes/flow/ArenaSetupBuilder.h"
#include "scenes/UiBuild.h"
#include "support/GameTexts.h"

#include <gtest/gtest.h>

namespace zarvok::test {
namespace {

// Loads a small Menu scene that holds only the arena setup and drives the popup by calling its
// handlers directly. Tests run online unless they call SetOnline(false).
class MatchmakingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must precede the scene build and the joins, since a test expects the player's label in
        // Chinese.
        zktest::UseChineseTexts();
        zk::Resources::Clear();
        TavSave::TavConfig = {};
        GameSave::ResetRunState();
        // Level 30 is above the limit of map 2, so the map is open unless a test lowers the level.
        GameModels::GetGameData().MaxLevel = 30;
        UseFixedArenaSources(RivalNames(12), FlagNames(15), true);
        // Both scenes are registered before anything loads. The loading scene is empty, as the
        // tests only look at the state the match start leaves behind.
        zk::SceneManager::Register("Menu", [](zk::Scene& s) { BuildArenaSetup(ui::Canvas(s, "MenuCanvas", 10)); });
        zk::SceneManager::Register(Constants::LoadingScene, [](zk::Scene&) {});
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow("Menu"));
        // One frame lets the loaded scene start before a test touches the popup.
        engine.Tick();
    }
    void TearDown() override
    {
        IoManager::Reset();
        ArenaSources::UseAppStores();
        GameSave::ResetRunState();
        TavSave::TavConfig = {};
        // The sound hooks are static, so they are cleared to keep a callback from reaching the
        // next test.
        ButtonUI::PlayClickSound = nullptr;
        PopupConfirm::PlayPopupSound = nullptr;
        zk::Resources::Clear();
    }
    static PopupMultiPlayerConfig& Popup() { return PopupMultiPlayerConfig::Instance(); }
    static PanelChooseMapUI& Maps() { return *Popup().PanelChooseMap.Get(); }
    // An empty reference counts as not shown. ActiveInHierarchy also demands active parents, so a
    // panel inside a hidden popup is not shown either.
    static bool Shown(const zk::Ref<zk::GameObject>& o) { return o.Get() && o.Get()->ActiveInHierarchy(); }
    // Counts the slots that are both active and joined, the player's own included, so a full match
    // gives 10.
    static int Joined()
    {
        int n = 0;
        for (const auto& s : Popup().Slots)
            n += s.Get()->gameObject().ActiveSelf() && s.Get()->IsJoined() ? 1 : 0;
        return n;
    }
    static void SetOnline(bool online)
    {
        // The flag is captured by value, so the probe stays valid after this call and keeps its
        // answer until the next SetOnline.
        ArenaSources::IsInternetReachable = [online] { return online; };
    }

    zk::Engine engine{{11}};
};

TEST_F(MatchmakingTest, OnlineTheMapComesFirstThenTenSlotsFillAndTheMatchStartsOnce)
{
    // Three different numbers, set before Show, so that a label wired to the wrong counter would
    // be noticed.
    GameModels::GetGameData().IoTotalPlay = 4;
    GameModels::GetGameData().IoTotalWin = 2;
    GameModels::GetGameData().IoTotalKill = 123;
    Popup().Show();
    EXPECT_EQ(Popup().TxtTotalPlay.Get()->Text(), "4");
    EXPECT_EQ(Popup().TxtTotalWin.Get()->Text(), "2");
    EXPECT_EQ(Popup().TxtTotalKills.Get()->Text(), "123");
    EXPECT_TRUE(Maps().gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Shown(Popup().PanelIo));
    EXPECT_FALSE(Shown(Popup().PanelCheckInternet));

    Maps().OnClickJoinMap1();
    EXPECT_EQ(IoManager::MapId, 1);
    EXPECT_TRUE(Shown(Popup().PanelIo));
    EXPECT_FALSE(Maps().gameObject().ActiveInHierarchy());
    EXPECT_EQ(Joined(), 1) << "the player joins at once";
    EXPECT_EQ(Popup().Slots[0].Get()->Flag.Get()->SpritePicture, ArenaSources::FlagByCode("").Image)
        << "no country: the default flag";
    EXPECT_EQ(Popup().Slots[0].Get()->TxtUserName.Get()->Text(), "你");

    // Stops 0.05 s short of the earliest moment at which a rival may join.
    engine.RunFor(IoSlot::JoinMin - 0.05);
    EXPECT_EQ(Joined(), 1) << "no rival before 0.3 s";
    // Step until nine have joined: the start must wait for the tenth.
    while (Joined() < 9)
        engine.Tick();
    EXPECT_EQ(Popup().StartsBegun(), 0);
    // JoinMax is the longest wait for a join, so the tenth user must be in by the end of it. The
    // start has then begun exactly once.
    engine.RunFor(IoSlot::JoinMax);
    EXPECT_EQ(Joined(), 10);
    EXPECT_EQ(Popup().StartsBegun(), 1);
    // Slots and roster share their indices, so slot 5 must show user 5.
    const IoSlot& rival = *Popup().Slots[5].Get();
    EXPECT_EQ(rival.TxtUserName.Get()->Text(), IoManager::IoUserList[5].UserName);
    EXPECT_EQ(rival.Flag.Get()->SpritePicture, IoManager::GetFlagSprite(IoManager::IoUserList[5].CountryCode));
    // The start has begun but its delay is still running, so the mode may not have changed yet.
    // This holds only while StartDelay is longer than the time since the tenth join.
    EXPECT_NE(GameSave::GameMode, GameEnum::GameMode::MultiPlayer);
    engine.RunFor(PopupMultiPlayerConfig::StartDelay + 0.1);
    EXPECT_EQ(GameSave::GameMode, GameEnum::GameMode::MultiPlayer);
    EXPECT_FALSE(Popup().IsShown());
}

TEST_F(MatchmakingTest, OfflineItWaitsAndGoesStraightToTheSlotsWithTheMapPickedLast)
{
    // A map chosen earlier is what lets the popup skip the choice once the connection is back.
    IoManager::MapId = 2;
    SetOnline(false);
    Popup().Show();
    EXPECT_TRUE(Shown(Popup().PanelCheckInternet));
    EXPECT_FALSE(Maps().gameObject().ActiveInHierarchy());
    engine.RunFor(3.0);
    EXPECT_TRUE(Shown(Popup().PanelCheckInternet)) << "still waiting";
    SetOnline(true);
    // The connection is checked again at intervals, so one full interval plus a margin is enough
    // to notice the change.
    engine.RunFor(PopupMultiPlayerConfig::ReconnectSeconds + 0.05);
    EXPECT_FALSE(Shown(Popup().PanelCheckInternet));
    EXPECT_FALSE(Maps().gameObject().ActiveInHierarchy()) << "no map choice";
    EXPECT_TRUE(Shown(Popup().PanelIo));
    EXPECT_EQ(IoManager::MapId, 2);
    // At least one, not exactly one: the slots may have opened early in this window, leaving time
    // for a rival to join.
    EXPECT_GE(Joined(), 1);
}

TEST_F(MatchmakingTest, BackOnlineWithoutAnyMapPickedTheMapChoiceComesFirst)
{
    // MapId is not set here and stays 0, meaning that no map was picked, unlike in the test above.
    SetOnline(false);
    Popup().Show();
    SetOnline(true);
    engine.RunFor(PopupMultiPlayerConfig::ReconnectSeconds + 0.05);
    EXPECT_TRUE(Maps().gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Shown(Popup().PanelIo)) << "there is no arena map 0 to join";
}

TEST_F(MatchmakingTest, MapTwoOpensAboveLevelTwentyFive)
{
    struct Case {
        int MaxLevel;
        bool Open;
    };
    // The two levels sit on either side of the limit: 25 is still locked and 26 is the first that
    // opens.
    for (Case c : {Case{25, false}, Case{26, true}}) {
        GameModels::GetGameData().MaxLevel = c.MaxLevel;
        // Cleared in each round so that the check after the click sees only what this click did.
        IoManager::MapId = 0;
        Popup().Show();
        EXPECT_EQ(Shown(Maps().ButtonJoinMap2), c.Open) << c.MaxLevel;
        EXPECT_EQ(Shown(Maps().Map2Mask), !c.Open) << c.MaxLevel;
        if (!c.Open) {
            EXPECT_EQ(Maps().TxtRequire.Get()->Text(), "Require LV.25");
        }
        // Called even while the button is hidden: the handler itself must refuse a locked map and
        // leave MapId at 0.
        Maps().OnClickJoinMap2();
        EXPECT_EQ(IoManager::MapId, c.Open ? 2 : 0) << c.MaxLevel;
        // Closes the popup so that the next round's Show evaluates the lock again with the new
        // level.
        Popup().OnClickClose();
    }
}

} // namespace
} // namespace zarvok::test
