// The scene changes between menu, loading and level: which view the loading
// scene plays, the mode choice's rules, and the menu's return through replay.

#include "app/DeployCircleUI.h"
#include "app/LoadingScene.h"
#include "app/PopupDeployMode.h"
#include "data/DinoModels.h"
#include "data/FirstRunDefaults.h"
#include "data/GameModels.h"
#include "menu/PanelUpgradeUI.h"
#include "menu/ZarvokUI.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/store/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestDriver.h"
#include "scenes/flow/LoadingSceneBuilder.h"
#include "scenes/flow/MenuSceneBuilder.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "support/GameTexts.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

// Uses the real loading and menu scenes, but the game scene is only a counter. A test can thus see
// that a level would start without building one.
class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zk::Settings::Close();
        zktest::UseChineseTexts();
        zk::Settings::DeleteAll();
        FirstRunDefaults::LoadAndApply();
        GameSave::ResetRunState();
        RegisterLoadingScene();
        RegisterMenuScene();
        zk::SceneManager::Register(Constants::GameScene, [this](zk::Scene&) { ++gameLoads; });
    }
    void TearDown() override
    {
        // The hook is static and a test may have set it to a lambda holding references to its own
        // locals, so it must not outlive that test.
        PopupDeployMode::ShowArenaSetup = nullptr;
        zk::Settings::DeleteAll();
    }

    void SetMaxLevel(int level)
    {
        // Writes straight into the shared game record. A view shows the new value once it reads
        // the record again, so tests call this before they open the popup or load the menu.
        GameModels::GetGameData().MaxLevel = level;
    }

    zk::Engine engine;
    int gameLoads = 0;
};

// The steps build on each other and their order matters: whether a deployment is long depends on
// the zarvok deployed in the step before. Zarvok 0 is new, then known, and zarvok 3 is new again.
TEST_F(SceneFlowTest, LoadingPlaysTheLongDeploymentOnceAfterEachChangeOfZarvok)
{
    struct Step {
        int Equip;
        bool Long;
        const char* Title;
        float Seconds;
    };
    // The first level ever (nothing deployed yet), the same zarvok again, then another one.
    const Step steps[] = {{0, true, "向地球部署", LoadingScene::NewDeploySeconds},
                          {0, false, "加载中...", LoadingScene::OldDeploySeconds},
                          {3, true, "向地球部署", LoadingScene::NewDeploySeconds}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Title);
        // A zarvok has to be owned before it is equipped, and one already owned is not bought
        // twice.
        if (!DinoModels::IsBuy(step.Equip))
            DinoModels::Buy(step.Equip);
        DinoModels::Equip(step.Equip);
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::LoadingScene));
        // The scene's components start with this tick; the view and the title are read after it.
        engine.Tick();
        LoadingScene& loading = LoadingScene::Instance();
        EXPECT_EQ(loading.IsNewDeploy(), step.Long);
        EXPECT_EQ(loading.NewDeploy->ActiveSelf(), step.Long);
        EXPECT_EQ(loading.OldDeploy->ActiveSelf(), !step.Long);
        EXPECT_EQ(loading.TxtTitle->Text(), step.Title);
        EXPECT_EQ(GameSave::GetCurrentZarvok(), step.Equip);
        // The counter runs on through all three steps, so each step compares with its own starting
        // value.
        const int before = gameLoads;
        // Checks the wait from both sides: nothing has loaded 0.1 s before its end, and exactly
        // one load has happened 0.1 s after it.
        engine.RunFor(step.Seconds - 0.1f);
        EXPECT_EQ(gameLoads, before) << "too early";
        engine.RunFor(0.2f);
        EXPECT_EQ(gameLoads, before + 1);
        EXPECT_EQ(zk::SceneManager::ActiveName(), Constants::GameScene);
    }
}

// The limit is exclusive: level 20 is still locked although the text says "Require level 20", and
// 21 is the first to open the arena.
TEST_F(SceneFlowTest, TheArenaOpensAboveTheRequiredLevel)
{
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::MenuScene));
    engine.Tick();
    int arenaOpened = 0;
    PopupDeployMode::ShowArenaSetup = [&] { ++arenaOpened; };
    struct Case {
        int MaxLevel;
        bool Locked;
    };
    for (Case c : {Case{20, true}, Case{21, false}}) {
        SCOPED_TRACE(c.MaxLevel);
        SetMaxLevel(c.MaxLevel);
        PopupDeployMode& popup = PopupDeployMode::Instance();
        popup.Show();
        // Gives the popup half a second to open, and later as long to close, so the two cases do
        // not overlap.
        engine.RunFor(0.5f);
        EXPECT_EQ(popup.TxtCampaignLevel->Text(), "当前关卡: " + std::to_string(c.MaxLevel));
        EXPECT_EQ(popup.MultiPlayerMask->ActiveSelf(), c.Locked);
        if (c.Locked) {
            EXPECT_EQ(popup.TxtMultiPlayerLock->Text(), "Require level 20");
        }
        const int before = arenaOpened;
        // Calls the handler directly, past the mask that covers the button. The handler itself
        // must refuse while the arena is locked.
        popup.OnClickMultiPlayer();
        EXPECT_EQ(arenaOpened, before + (c.Locked ? 0 : 1));
        popup.Hide();
        engine.RunFor(0.5f);
    }
}

// A reached level of 7 is deployed as it is, while 75 is cut to 60.
TEST_F(SceneFlowTest, CampaignDeploysTheReachedLevelThroughTheLoadingScene)
{
    struct Case {
        int MaxLevel;
        int Deployed;
    };
    for (Case c : {Case{7, 7}, Case{75, 60}}) {
        SCOPED_TRACE(c.MaxLevel);
        SetMaxLevel(c.MaxLevel);
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::MenuScene));
        engine.Tick();
        // Starts from the other mode, so the later check proves that the campaign button changed
        // it.
        GameSave::GameMode = GameEnum::GameMode::MultiPlayer;
        // As a player would: the deploy button, then the campaign button.
        engine.RunFor(1.2f); // the opening fade
        // The driver clicks by object path, so renaming or moving one of these objects in the menu
        // breaks the test. LastError then tells why the click failed.
        ASSERT_TRUE(zk::UiTestDriver::Click("MenuCanvas/ButtonDeploy")) << zk::UiTestDriver::LastError();
        engine.RunFor(0.5f);
        ASSERT_TRUE(zk::UiTestDriver::Click("MenuCanvas/PopupDeployMode/Panel/ButtonCampaign"))
            << zk::UiTestDriver::LastError();
        EXPECT_EQ(GameSave::GameMode, GameEnum::GameMode::Campaign);
        EXPECT_EQ(GameSave::GetCurrentLevel(), c.Deployed);
        EXPECT_TRUE(DeployCircleUI::Instance().Panel->ActiveSelf());
        EXPECT_FALSE(zk::UiTestDriver::Find("MenuCanvas/ButtonDeploy")->ActiveSelf()) << "hidden while deploying";
        // The menu must stay active until just before the delay ends, and the loading scene must
        // be active just after it.
        engine.RunFor(DeployCircleUI::LoadAfterSeconds - 0.1f);
        EXPECT_EQ(zk::SceneManager::ActiveName(), Constants::MenuScene);
        engine.RunFor(0.2f);
        EXPECT_EQ(zk::SceneManager::ActiveName(), Constants::LoadingScene);
    }
}

// BackType is a request used up by one visit: the first menu load opens the panel on the equipped
// zarvok 5 and sets the value back to None, so the second load finds nothing to do.
TEST_F(SceneFlowTest, ReplayFromTheWinScreenOpensTheUpgradePanelOnce)
{
    DinoModels::Buy(5);
    DinoModels::Equip(5);
    GameSave::BackType = GameEnum::BackMenuType::Upgrade;
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::MenuScene));
    // Lets the menu start and act on BackType before the panel is looked at.
    engine.Ticks(2);
    EXPECT_TRUE(PanelUpgradeUI::Instance().IsPopupShow());
    EXPECT_EQ(ZarvokUI::Instance().IndexId, 5);
    EXPECT_EQ(GameSave::BackType, GameEnum::BackMenuType::None);
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::MenuScene));
    engine.Ticks(2);
    EXPECT_FALSE(PanelUpgradeUI::Instance().IsPopupShow()) << "the next visit opens nothing";
}

} // namespace
} // namespace zarvok
