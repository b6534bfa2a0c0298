// The built-in player's hands on the level's screens: what it presses, and
// when the run it serves is over.

#include "level/ScreensFixture.h"
#include "run/LevelRun.h"
#include "run/ScreenPilot.h"
#include "scenes/UiBuild.h"
#include "zarvok/DinoController.h"

#include <gtest/gtest.h>

#include <limits>

namespace zarvok::test {
namespace {

class ScreenPilotTest : public ScreensFixture {
protected:
    // The run's watcher and the pilot, in the persistent scene as a run has them.
    void AddPilot(int levelsWanted, bool takeAds)
    {
        zk::GameObject& keeper = zk::SceneManager::Persistent().CreateObject("Run");
        run = &keeper.AddComponent<LevelRun>();
        run->LevelsWanted = levelsWanted;
        run->WaitForPilot = true;
        pilot = &keeper.AddComponent<ScreenPilot>();
        pilot->Run = run;
        pilot->TakeAds = takeAds;
    }

    // Level `n` with nobody but the pilot to close its mission screen.
    void Start(int n)
    {
        GameSave::SetCurrentLevel(n);
        LoadGame();
        ASSERT_TRUE(PopupMission::Instance().IsShown());
        engine.RunFor(ScreenPilot::ReactionSeconds + 0.5);
        ASSERT_FALSE(PopupMission::Instance().IsShown()) << "the pilot closes the mission screen";
        ASSERT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
    }

    // The level's pause button as the game lays it out, on a canvas, so that
    // a press by path reaches it (the fixture's stands bare).
    static void RealPauseButton()
    {
        zk::GameObject& canvas = ui::Canvas(zk::SceneManager::Active(), "HudCanvas", 0);
        zk::Button& pause = ui::Button(canvas, "ButtonPause", ui::Vec2(1, 0), ui::Vec2(1, 0), ui::Vec2(110, 110),
                                       ui::Vec2(-24, 24), "", ui::Vec4(1.0f));
        UiManager& manager = UiManager::Instance();
        ui::OnClick(pause, manager, &UiManager::OnClickPause);
        manager.ButtonPause = &pause.gameObject();
        manager.HideList.push_back(&pause.gameObject());
    }

    zk::Ref<LevelRun> run;
    zk::Ref<ScreenPilot> pilot;
};

TEST_F(ScreenPilotTest, WithoutAdsItDeclinesTheReviveAndReplaysAfterTheLoss)
{
    AddPilot(2, false);
    Start(1);
    const int64_t meatBefore = GameModels::GetGameData().Meat; // nothing stored yet
    Mine().TotalEnemy = 12;
    gm().Dino->Death();
    ASSERT_TRUE(PopupRevive::Instance().IsShown());
    engine.RunFor(1.5);
    EXPECT_TRUE(PopupRevive::Instance().IsShown()) << "no decline button yet";
    engine.RunFor(0.5 + ScreenPilot::ReactionSeconds + 0.1);
    EXPECT_FALSE(PopupRevive::Instance().IsShown()) << "declined once the button shows";
    EXPECT_TRUE(adsShown.empty()) << "no revive ad asked for";
    engine.RunFor(GameManager::LoseDelay);
    ASSERT_TRUE(PopupLose::Instance().IsShown());
    EXPECT_EQ(run->OpenResult(), "PopupLose");
    EXPECT_EQ(StoredMeat() - meatBefore, 12) << "the eaten total, not tripled";
    // The lose screen's own interstitial comes and goes, then replay.
    engine.RunFor(InterSeconds + 2.0 * ScreenPilot::ReactionSeconds + 0.2);
    EXPECT_EQ(zk::SceneManager::ActiveName(), Constants::LoadingScene);
    EXPECT_EQ(GameSave::GetCurrentLevel(), 1) << "the same level again";
    EXPECT_FALSE(run->Finished());
}

TEST_F(ScreenPilotTest, WithAdsItRevivesTriplesAndStopsOnTheLastWinScreen)
{
    AddPilot(1, true);
    Start(7);
    const int64_t meatBefore = GameModels::GetGameData().Meat; // nothing stored yet
    gm().Dino->Death();
    engine.RunFor(ScreenPilot::ReactionSeconds + RewardedSeconds + 0.2);
    EXPECT_FALSE(Mine().IsDeath) << "revived through the ad";
    EXPECT_FALSE(gm().IsEndGame);

    gm().Win();
    engine.RunFor(MissionCompletedUI::ShowTime + 0.1);
    ASSERT_TRUE(PopupWin::Instance().IsShown());
    EXPECT_FALSE(run->Finished()) << "the pilot still has the tripling to take";
    engine.RunFor(InterSeconds + ScreenPilot::ReactionSeconds + RewardedSeconds + 0.5);
    EXPECT_EQ(StoredMeat() - meatBefore, 3 * PopupWin::Instance().TotalMeat());
    EXPECT_TRUE(PopupWin::Instance().IsWatchAds());
    engine.Ticks(2);
    EXPECT_TRUE(run->Finished());
    EXPECT_EQ(run->OpenResult(), "PopupWin");
    EXPECT_EQ(zk::SceneManager::ActiveName(), "GameScene") << "the last level's screen stays";
}

// Past level 60 there is nothing to play: the run ends on its win screen
// even when it asked for more levels.
TEST_F(ScreenPilotTest, TheLastLevelsWinScreenEndsTheRun)
{
    AddPilot(2, false);
    Start(60);
    gm().Win();
    engine.RunFor(MissionCompletedUI::ShowTime + InterSeconds + 2.0 * ScreenPilot::ReactionSeconds + 0.5);
    ASSERT_TRUE(PopupWin::Instance().IsShown());
    EXPECT_TRUE(run->Finished());
    EXPECT_EQ(zk::SceneManager::ActiveName(), "GameScene") << "next was not pressed";
}

// A career wants levels until level 60 is won: a loss there goes back to
// the menu, the win ends the career on its screen.
TEST_F(ScreenPilotTest, ACareerEndsOnLevel60sWinOnly)
{
    AddPilot(std::numeric_limits<int>::max(), false);
    run->Career = true;
    pilot->Career = true;
    Start(60);
    EXPECT_TRUE(run->WantsAnotherLevel());
    gm().Win();
    engine.RunFor(MissionCompletedUI::ShowTime + InterSeconds + 2.0 * ScreenPilot::ReactionSeconds + 0.5);
    ASSERT_TRUE(PopupWin::Instance().IsShown());
    EXPECT_TRUE(run->CampaignWon());
    EXPECT_TRUE(run->Finished());
    EXPECT_EQ(zk::SceneManager::ActiveName(), "GameScene");
}

TEST_F(ScreenPilotTest, ACareerGoesBackToTheMenuAfterALoss)
{
    AddPilot(std::numeric_limits<int>::max(), false);
    run->Career = true;
    pilot->Career = true;
    Start(59);
    gm().Lose();
    engine.RunFor(GameManager::LoseDelay + InterSeconds + 2.0 * ScreenPilot::ReactionSeconds + 0.5);
    EXPECT_EQ(zk::SceneManager::ActiveName(), Constants::MenuScene) << "the menu, not the replay button";
    ASSERT_EQ(run->Levels().size(), 1u);
    EXPECT_EQ(run->Levels()[0].Outcome, "lose");
    EXPECT_EQ(run->CampaignResults(), 1);
    engine.Ticks(2);
    EXPECT_FALSE(run->Finished()) << "the menu does not end a career";
}

// A hunt whose rivals alive are fewer than the kills still needed is given up
// at once through the pause screen; one that can still be won is played on.
TEST_F(ScreenPilotTest, ACareerGivesUpAHuntWithTooFewRivalsLeft)
{
    AddPilot(std::numeric_limits<int>::max(), false);
    run->Career = true;
    pilot->Career = true;
    pilot->GiveUpAfter = 600.0;
    level.Type = GameEnum::GameType::KillRival;
    level.MaxValue = 2;
    Start(2);
    RealPauseButton();
    ASSERT_EQ(gm().RivalSpawnList.size(), 2u);
    // The player eats one: one rival left for the one kill still needed.
    gm().RivalSpawnList[0]->Death([this] { Mine().OnKillRivalCallback.Invoke(true); });
    ASSERT_EQ(PanelModeUI::Instance().CurrentModeBase()->Total(), 1);
    engine.RunFor(3.0);
    ASSERT_EQ(zk::SceneManager::ActiveName(), Constants::GameScene) << "still winnable: played on";
    ASSERT_FALSE(PopupPause::Instance().IsShown()) << "still winnable: not paused";
    // The last one is eaten by someone else (a rival of the player's reports nothing to its counter).
    gm().RivalSpawnList[1]->Death();
    engine.RunFor(ScreenPilot::ReactionSeconds + 0.1);
    ASSERT_TRUE(PopupPause::Instance().IsShown()) << "the level's pause button pressed";
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 0.0f);
    engine.RunFor(ScreenPilot::ReactionSeconds + 0.2);
    EXPECT_EQ(zk::SceneManager::ActiveName(), Constants::MenuScene) << "the pause screen's menu button";
    ASSERT_EQ(run->Levels().size(), 1u);
    EXPECT_EQ(run->Levels()[0].Outcome, "abandoned");
    EXPECT_LT(run->Levels()[0].Seconds, 10.0) << "not kept waiting for the time limit";
    EXPECT_EQ(run->CampaignResults(), 0);
    EXPECT_EQ(run->CampaignEnded(), 1) << "an attempt over, for the career's count";
    engine.Ticks(2);
    EXPECT_FALSE(run->Finished()) << "the career goes on from the menu";
}

// Leaving the results for the menu (a player's or a bot's press) ends a run
// that stops on results.
TEST_F(ScreenPilotTest, ARunThatReachesTheMenuIsOver)
{
    AddPilot(3, false);
    Start(7);
    gm().Win();
    engine.RunFor(MissionCompletedUI::ShowTime + 0.1);
    ASSERT_TRUE(PopupWin::Instance().IsShown());
    EXPECT_FALSE(run->Finished()) << "two more levels wanted";
    PopupWin::Instance().OnClickMenu();
    engine.Ticks(2);
    EXPECT_EQ(zk::SceneManager::ActiveName(), Constants::MenuScene);
    EXPECT_TRUE(run->Finished());
}

// A level that ends while its mission screen is open does not stay in slow motion.
TEST_F(ScreenPilotTest, DyingUnderTheMissionScreenRestoresTheClock)
{
    GameSave::SetCurrentLevel(1);
    LoadGame();
    ASSERT_TRUE(PopupMission::Instance().IsShown());
    ASSERT_FLOAT_EQ(zk::Time::TimeScale(), PopupMission::SlowTimeScale);
    gm().Dino->Death();
    EXPECT_FALSE(PopupMission::Instance().IsShown());
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(PopupRevive::Instance().IsShown());
}

} // namespace
} // namespace zarvok::test
