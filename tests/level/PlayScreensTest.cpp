/*
 * Drives the screens that open during a level, namely the mission, the revive offer and the pause,
 * and checks what each does to the clock, the controls, the bombs and the outcome. Tests enter a
 * level through Play or LoadGame, then click buttons by path, press keys or send app lifecycle
 * events, and let engine time run. Ads are simulated with a chosen fill and length, so a reward
 * comes at a known moment; some tests call the reward callback themselves. The time scale is
 * global, which is why closing a screen is so often followed by a check that it is back at 1.
 */
#include "level/LevelLifecycle.h"
#include "level/ScreensFixture.h"
#include "platform/app/AppLifecycle.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/Input.h"
#include "platform/ui/UiInput.h"

#include "app/AdsRewardID.h"
#include "data/QuestModels.h"
#include "data/SettingSave.h"

namespace zarvok::test {
namespace {

using GameType = GameEnum::GameType;

// Adds nothing to ScreensFixture and only gives these tests a suite of their own.
class PlayScreensTest : public ScreensFixture {};

TEST_F(PlayScreensTest, TheMissionScreenStatesTheObjectiveInSlowMotion)
{
    struct Case {
        GameType Type;
        int32_t MaxValue;
        const char* Text; // empty: no mission screen
    };
    const Case cases[] = {
        {GameType::KillCitizen, 20, "Kill 20 Citizen."},
        {GameType::KillRival, 2, "Kill 2 Rival."},
        {GameType::LevelUp, 5, "将怪物升级到等级 5"},
        {GameType::DestroyBuilding, 4, "Destroy 4 Building"},
        {GameType::FleeBomb, 6, "Run away from 6 rocket"},
        {GameType::Bonus, 60, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        level.Type = c.Type;
        level.MaxValue = c.MaxValue;
        // The title checked below names level 2, so the current level is set before each load.
        GameSave::SetCurrentLevel(2);
        LoadGame();
        PopupMission& mission = PopupMission::Instance();
        if (std::string(c.Text).empty()) {
            EXPECT_FALSE(mission.IsShown()) << "a bonus level shows no mission screen";
            EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
            continue;
        }
        ASSERT_TRUE(mission.IsShown());
        EXPECT_FLOAT_EQ(zk::Time::TimeScale(), PopupMission::SlowTimeScale);
        EXPECT_FALSE(HudShown());
        EXPECT_EQ(Text("PopupMission/PanelMain/TxtTitle"), "关卡 2 任务");
        EXPECT_EQ(Text("PopupMission/PanelMain/TxtMission"), c.Text);
        // The pictures are indexed by the number of the objective type, so the list has to keep
        // the order of the enum. One picture is on and the rest are off.
        for (size_t t = 0; t < mission.MissionList.size(); ++t)
            EXPECT_EQ(mission.MissionList[t]->ActiveSelf(), t == static_cast<size_t>(c.Type)) << "picture " << t;
        // A zarvok picture belongs to the level-up mission alone; here it is the one at index 0,
        // and for the other objectives all of them stay off.
        for (size_t id = 0; id < mission.ZarvokList.size(); ++id)
            EXPECT_EQ(mission.ZarvokList[id]->ActiveSelf(), c.Type == GameType::LevelUp && id == 0) << "zarvok " << id;
        // At this time scale 0.3 s of engine time is only 0.3 x 0.05 = 0.015 s of game time, so
        // the panel can be at full size only if it grows on unscaled time.
        engine.RunFor(0.3);
        EXPECT_EQ(mission.PopupBase->PanelMain->transform().LocalScale(), Vec3(1.0f)) << "fully in view at 0.05";

        ASSERT_TRUE(Click("PopupMission/PanelMain/ButtonClose"));
        EXPECT_FALSE(mission.IsShown());
        EXPECT_FALSE(Shown("PopupMission/PanelMain"));
        EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
        EXPECT_TRUE(HudShown());
    }
}

TEST_F(PlayScreensTest, TheReviveOfferCountsDownAndThenLoses)
{
    Play(1);
    gm().Dino->Death();
    PopupRevive& revive = PopupRevive::Instance();
    ASSERT_TRUE(revive.IsShown());
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(BombsPaused());
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f) << "the city goes on moving";
    EXPECT_EQ(Text("PopupRevive/PanelMain/TxtTime"), "10");
    EXPECT_FALSE(Shown("PopupRevive/PanelMain/NoThanks"));
    // Half a second of offset puts each reading below in the middle of a countdown second, away
    // from the moment the number changes.
    engine.RunFor(0.5);
    // The loop reads 9 down to 1. At second 2, which is 2.5 s in, the text is 8 and the decline
    // button appears. It stops short of the last second, whose end is checked separately.
    for (int second = 1; second < PopupRevive::Seconds; ++second) {
        engine.RunFor(1.0);
        EXPECT_EQ(Text("PopupRevive/PanelMain/TxtTime"), std::to_string(10 - second));
        EXPECT_EQ(Shown("PopupRevive/PanelMain/NoThanks"), second >= 2) << "the decline button from 8 on";
        EXPECT_FALSE(gm().IsEndGame);
    }
    // This makes 10.5 s in all, just past the end of the offer. The level is lost as the offer
    // closes, but the lose screen comes only after a further LoseDelay.
    engine.RunFor(1.0);
    EXPECT_FALSE(revive.IsShown());
    EXPECT_FALSE(Shown("PopupRevive/PanelMain"));
    EXPECT_TRUE(gm().IsEndGame);
    EXPECT_FALSE(PopupLose::Instance().IsShown());
    engine.RunFor(GameManager::LoseDelay);
    EXPECT_TRUE(PopupLose::Instance().IsShown());
    EXPECT_TRUE(Mine().IsDeath);
}

TEST_F(PlayScreensTest, DecliningTheReviveLosesAtOnce)
{
    Play(1);
    gm().Dino->Death();
    // The decline button appears once 2 s have gone, so the click has to wait for it. At 2.5 s the
    // offer stands at 8, the number that must still be there at the end if the countdown stopped.
    engine.RunFor(2.5);
    ASSERT_TRUE(Click("PopupRevive/PanelMain/NoThanks"));
    EXPECT_FALSE(PopupRevive::Instance().IsShown());
    EXPECT_TRUE(gm().IsEndGame);
    engine.RunFor(GameManager::LoseDelay + 0.1);
    EXPECT_TRUE(PopupLose::Instance().IsShown());
    EXPECT_EQ(PopupRevive::Instance().TimeLeft(), 8) << "the countdown stopped";
}

// By a rewarded video, or by an interstitial standing in when no video is ready.
TEST_F(PlayScreensTest, ReviveThroughTheAdBringsTheZarvokBackAndTheBombs)
{
    for (zk::AdFill rewarded : {zk::AdFill::Ready, zk::AdFill::None}) {
        SCOPED_TRACE(rewarded == zk::AdFill::Ready ? "rewarded video" : "interstitial");
        InstallAds(zk::AdFill::Ready, RewardedSeconds);
        // Only the rewarded fill changes between the passes. The interstitial stays ready, so in
        // the second pass it is the one that can stand in.
        ads->SetRewardedFill(rewarded);
        adsShown.clear();
        Play(1);
        gm().Dino->Death();
        ASSERT_TRUE(Click("PopupRevive/PanelMain/ButtonRevive"));
        EXPECT_EQ(adsShown, (std::vector<std::string>{rewarded == zk::AdFill::Ready ? "r" : "i"}));
        EXPECT_TRUE(Mine().IsDeath) << "nothing before the ad is over";
        // The same wait covers both kinds of ad. The revive arrives when the ad ends and undoes
        // everything the offer did: the controls return, the bombs resume and the screen closes.
        engine.RunFor(RewardedSeconds + 0.1);
        EXPECT_FALSE(Mine().IsDeath);
        EXPECT_TRUE(gm().Dino->IsImmortal());
        EXPECT_FALSE(PopupRevive::Instance().IsShown());
        EXPECT_FALSE(Shown("PopupRevive/PanelMain"));
        EXPECT_TRUE(HudShown());
        EXPECT_FALSE(BombsPaused()) << "the bombs come again";
        // This is longer than the whole offer, so a countdown still running behind the game would
        // have ended the level by now.
        engine.RunFor(PopupRevive::Seconds + 1.0);
        EXPECT_FALSE(gm().IsEndGame) << "the countdown stopped";
        EXPECT_FALSE(PopupLose::Instance().IsShown());
    }
}

TEST_F(PlayScreensTest, OtherRewardIdsLeaveTheReviveOfferRunning)
{
    // With no fill no ad opens, but the click still leaves the screen's callback on the ad
    // manager, where the test can call it with ids of its choice.
    InstallAds(zk::AdFill::None, RewardedSeconds);
    Play(1);
    gm().Dino->Death();
    ASSERT_TRUE(Click("PopupRevive/PanelMain/ButtonRevive"));
    AdsManager& manager = AdsManager::Instance();
    ASSERT_TRUE(manager.RewardCallback);
    // The manager holds one callback and passes it an id, so the offer has to check that id. None
    // of these is the revive id, and none may close the offer, stop its countdown or bring the
    // bombs back.
    for (int32_t id : {0, AdsRewardID::BuyDino, AdsRewardID::UpgradeDino, AdsRewardID::WinX3, AdsRewardID::LoseX3})
        manager.RewardCallback(id);
    EXPECT_TRUE(Mine().IsDeath);
    EXPECT_TRUE(PopupRevive::Instance().IsShown());
    EXPECT_TRUE(BombsPaused());
    engine.RunFor(PopupRevive::Seconds + 0.5);
    EXPECT_TRUE(gm().IsEndGame) << "the countdown kept running";
}

// The seconds stand still while the revive video covers the game, as the
// game is suspended under an ad on a phone: pressed with 2 s left, a 5 s
// video still revives.
TEST_F(PlayScreensTest, TheCountdownHoldsWhileTheVideoPlays)
{
    InstallAds(zk::AdFill::Ready, 5.0);
    Play(1);
    gm().Dino->Death();
    // After 8.3 of 10 seconds 1.7 s remain, shown as 2, which is much less than the 5 s video
    // needs.
    engine.RunFor(8.3);
    ASSERT_EQ(PopupRevive::Instance().TimeLeft(), 2);
    ASSERT_TRUE(Click("PopupRevive/PanelMain/ButtonRevive"));
    // Four seconds outlast the 1.7 s that were left, so a countdown that ran on would have lost
    // the level here.
    engine.RunFor(4.0);
    EXPECT_EQ(PopupRevive::Instance().TimeLeft(), 2) << "held under the ad";
    EXPECT_FALSE(gm().IsEndGame);
    // The total of 5.2 s passes the end of the video by 0.2 s, too little for the remaining 1.7 s
    // to run out even if the countdown went on.
    engine.RunFor(1.2);
    EXPECT_FALSE(Mine().IsDeath) << "revived at the end of the video";
    EXPECT_FALSE(gm().IsEndGame);
}

// A reward that turns up after the offer has run out comes too late to undo the loss.
TEST_F(PlayScreensTest, ARevivingRewardAfterTheOfferClosedDoesNothing)
{
    InstallAds(zk::AdFill::None, RewardedSeconds); // nothing to show: the request only leaves its callback
    Play(1);
    gm().Dino->Death();
    ASSERT_TRUE(Click("PopupRevive/PanelMain/ButtonRevive"));
    engine.RunFor(PopupRevive::Seconds + 0.5);
    ASSERT_TRUE(gm().IsEndGame);
    AdsManager& manager = AdsManager::Instance();
    ASSERT_TRUE(manager.RewardCallback);
    // The callback stays on the manager after the offer has closed, so the id alone is not enough:
    // the reward must also be refused because the offer is over.
    manager.RewardCallback(AdsRewardID::Revive);
    engine.RunFor(2.0);
    EXPECT_TRUE(PopupLose::Instance().IsShown());
    EXPECT_TRUE(Mine().IsDeath);
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(BombsPaused());
}

TEST_F(PlayScreensTest, PauseStopsTheClockAndSwitchesTheBlood)
{
    Play(1);
    UiManager::Instance().OnClickPause();
    PopupPause& pause = PopupPause::Instance();
    ASSERT_TRUE(pause.IsShown());
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(HudShown());
    engine.RunFor(0.3);
    EXPECT_EQ(pause.PopupBase->PanelMain->transform().LocalScale(), Vec3(1.0f)) << "fully in view at 0";
    EXPECT_EQ(Text("PopupPause/PanelMain/ButtonBlood"), "Blood : Off") << "off until switched on";
    ASSERT_TRUE(Click("PopupPause/PanelMain/ButtonBlood"));
    EXPECT_TRUE(SettingSave::IsBloodOn());
    EXPECT_EQ(Text("PopupPause/PanelMain/ButtonBlood"), "Blood : On");
    ASSERT_TRUE(Click("PopupPause/PanelMain/ButtonBlood"));
    EXPECT_FALSE(SettingSave::IsBloodOn());
    EXPECT_EQ(Text("PopupPause/PanelMain/ButtonBlood"), "Blood : Off");

    SettingSave::BloodOn();
    // The setting was changed without the button, so its text has to come from the saved setting.
    // The pause screen is also still open: opening it again finds the time scale at 0, yet one
    // resume must bring back 1.
    UiManager::Instance().OnClickPause();
    EXPECT_EQ(Text("PopupPause/PanelMain/ButtonBlood"), "Blood : On") << "read again on each opening";

    ASSERT_TRUE(Click("PopupPause/PanelMain/ButtonResume"));
    EXPECT_FALSE(pause.IsShown());
    EXPECT_FALSE(Shown("PopupPause/PanelMain"));
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(HudShown());
}

// Escape stands in for the pause button, and for resume on the pause screen;
// behind another screen (controls hidden) it does nothing.
TEST_F(PlayScreensTest, TheMissionScreenClosesOnAnyOfItsKeys)
{
    for (zk::Key key : {zk::Key::Return, zk::Key::Space, zk::Key::Escape, zk::Key::Up, zk::Key::Down, zk::Key::Left,
                        zk::Key::Right}) {
        SCOPED_TRACE(static_cast<int>(key));
        // Each key needs a newly opened mission screen, so the level is loaded again on every
        // pass.
        LoadGame();
        ASSERT_TRUE(PopupMission::Instance().IsShown());
        // W stays down through the closing press as well, so a held steering key neither closes
        // the screen nor keeps another key from closing it.
        zk::Input::PressKey(zk::Key::W); // steering keys held do nothing to it
        engine.Tick();
        zk::Input::EndTick();
        EXPECT_TRUE(PopupMission::Instance().IsShown());
        zk::Input::PressKey(key);
        engine.Tick();
        zk::Input::EndTick();
        // Key state is global to the input, so both keys are let go before the next pass.
        zk::Input::ReleaseKey(key);
        zk::Input::ReleaseKey(zk::Key::W);
        EXPECT_FALSE(PopupMission::Instance().IsShown());
        EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
        EXPECT_TRUE(HudShown());
        // Escape is also the pause key, so a single press must not close the mission and open the
        // pause screen in the same tick.
        EXPECT_FALSE(PopupPause::Instance().IsShown()) << "closing the mission is not a pause";
    }
}

TEST_F(PlayScreensTest, EscapePausesAndResumes)
{
    // As the front end feeds it: each tick ends the input's tick.
    auto tap = [this] {
        zk::Input::PressKey(zk::Key::Escape);
        engine.Tick();
        zk::Input::EndTick();
        zk::Input::ReleaseKey(zk::Key::Escape);
        // A tick with the key up separates two taps, so the next one is a new press and not the
        // same key still held.
        engine.Tick();
        zk::Input::EndTick();
    };
    Play(1);
    tap();
    ASSERT_TRUE(PopupPause::Instance().IsShown());
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 0.0f);
    tap();
    EXPECT_FALSE(PopupPause::Instance().IsShown());
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);

    gm().Dino->Death();
    ASSERT_TRUE(PopupRevive::Instance().IsShown());
    tap();
    EXPECT_FALSE(PopupPause::Instance().IsShown()) << "no pause over the revive offer";
}

// A level left from the pause screen is given up: what was eaten pays no
// meat and counts for no quest, and no win or loss is reported.
TEST_F(PlayScreensTest, LeavingFromThePauseRestoresTheClockAndStopsTheCitizens)
{
    struct Case {
        const char* Button;
        const char* Scene;
    };
    for (const Case& c : {Case{"ButtonReplay", Constants::LoadingScene}, Case{"ButtonMenu", Constants::MenuScene}}) {
        SCOPED_TRACE(c.Button);
        Play(1);
        // Citizens have to be running beforehand, or the count of 0 after the click would prove
        // nothing.
        ASSERT_GT(EnemyScheduler::Current().Count(), 0u) << "the citizens are running";
        const int64_t meat = GameModels::GetGameData().Meat;
        const QuestData quests = QuestModels::GetData();
        // Twelve eaten citizens are set up in both places that could pay: the profile's total for
        // meat and, through the callback, the quest manager's running amount. Leaving has to drop
        // both, so the stored meat and quest data stay as recorded above.
        Mine().TotalEnemy = 12;
        Mine().OnKillEnemyCallback.Invoke(true, 12);
        ASSERT_EQ(QuestManager::Instance().CitizenAmount, 12);
        UiManager::Instance().OnClickPause();
        ASSERT_TRUE(Click(std::string("PopupPause/PanelMain/") + c.Button));
        EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
        EXPECT_EQ(EnemyScheduler::Current().Count(), 0u);
        // The clock and the citizens are settled by the click itself, while the change of scene
        // takes effect on the next tick.
        engine.Tick();
        EXPECT_EQ(zk::SceneManager::ActiveName(), c.Scene);
        EXPECT_EQ(GameSave::GetCurrentLevel(), 1);
        EXPECT_EQ(GameModels::GetGameData().Meat, meat);
        EXPECT_EQ(QuestModels::GetData(), quests);
        const auto events = AnalyticsEvents();
        // Finding the start event shows that events are being recorded, which gives meaning to the
        // absence of a win or loss event below.
        EXPECT_NE(std::find(events.begin(), events.end(), "Play"), events.end()) << "the start is reported";
        for (const std::string& e : events)
            EXPECT_TRUE(e != "Level_Win_Campaign" && e != "Level_Lose_Campaign") << e;
    }
}

} // namespace
} // namespace zarvok::test

namespace zarvok::test {
namespace {

// Leaving the screen pauses a level as its pause button does, and mutes;
// coming back unmutes but leaves the pause screen for the player to close.
// Over a result screen nothing opens. Closing the window saves.
TEST_F(PlayScreensTest, GoingToTheBackgroundPausesAndMutes)
{
    InstallLevelLifecycle();
    // Both states are tried because coming back has to restore the player's own choice: sound
    // muted beforehand must stay muted.
    for (bool mutedBefore : {false, true}) {
        SCOPED_TRACE(mutedBefore ? "muted by the player" : "sound on");
        zk::AudioDevice::SetMuted(mutedBefore);
        Play(1);
        zk::AppLifecycle life;
        life.GoBackground();
        EXPECT_TRUE(PopupPause::Instance().IsShown());
        EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 0.0f);
        EXPECT_TRUE(zk::AudioDevice::Muted());
        // The sound is already muted when this second call comes. If the earlier state were noted
        // again here, the pass with the sound on would come back muted.
        life.GoBackground(); // a second focus loss (minimised after losing focus)
        life.GoForeground();
        EXPECT_EQ(zk::AudioDevice::Muted(), mutedBefore);
        EXPECT_TRUE(PopupPause::Instance().IsShown()) << "still paused on return";
        ASSERT_TRUE(Click("PopupPause/PanelMain/ButtonResume"));
        EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
    }
    // The last pass ends with the sound muted, and that state belongs to the device rather than to
    // the test. The level of that pass is still running and serves the next part.
    zk::AudioDevice::SetMuted(false);

    gm().Dino->Death();
    ASSERT_TRUE(PopupRevive::Instance().IsShown());
    zk::AppLifecycle life;
    life.GoBackground();
    EXPECT_FALSE(PopupPause::Instance().IsShown()) << "no pause over the revive offer";
    life.GoForeground();

    // Closing the window writes the live record, whatever was not yet saved.
    GameModels::GetGameData().Meat += 77;
    const int64_t live = GameModels::GetGameData().Meat;
    // The stored amount must differ from the live one first, so that their being equal after Quit
    // shows that Quit did the writing.
    ASSERT_NE(StoredMeat(), live);
    life.Quit();
    EXPECT_EQ(StoredMeat(), live);
    // These hooks are static and would outlive the test, so they are cleared before another test
    // runs.
    zk::AppLifecycle::OnBackground = nullptr;
    zk::AppLifecycle::OnQuit = nullptr;
}

// Return (a controller's A) presses the open screen's default button: the
// mission screen's OK, the pause screen's resume; with no screen open it
// presses nothing in the level.
TEST_F(PlayScreensTest, ReturnPressesTheOpenScreensDefaultButton)
{
    // A bonus level opens no mission screen, so a counting objective is chosen before loading.
    level.Type = GameType::KillCitizen;
    level.MaxValue = 20;
    LoadGame();
    ASSERT_TRUE(PopupMission::Instance().IsShown());
    zk::UiInput::KeyReturn();
    EXPECT_FALSE(PopupMission::Instance().IsShown());
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(zk::UiInput::PressDefaultButton()) << "nothing to press during play";

    UiManager::Instance().OnClickPause();
    engine.RunFor(0.3);
    zk::UiInput::KeyReturn();
    EXPECT_FALSE(PopupPause::Instance().IsShown());
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
}

} // namespace
} // namespace zarvok::test
