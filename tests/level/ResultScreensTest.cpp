/*
 * Ends levels in a win or a loss and checks what follows: the payout and its tripling by a video,
 * the saved meat, the reported events, the confetti, the unlock card and where each button leads.
 * OpenWin and OpenLose play a level, feed it a meal, end it and wait for the screen. Opening pays
 * the meat at once and, with ads available, shows an interstitial, which SkipInterstitial waits
 * out. The rest of a tripled payout arrives later through the ad manager's reward callback. Meat
 * and levels are saved data that lasts between passes of a loop, so some tests reset it.
 */
#include "level/ScreensFixture.h"

#include "app/AdsRewardID.h"
#include "data/DinoModels.h"
#include "platform/core/Cosmetic.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/UiDrawList.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestDriver.h"

#include <algorithm>

namespace zarvok::test {
namespace {

using GameType = GameEnum::GameType;

class ResultScreensTest : public ScreensFixture {
protected:
    // With the target at 1000, the 35 eaten in these tests cannot win a level, so the call to Win
    // or Lose is what ends it. A test that wants the objective itself to win sets a lower target
    // after this.
    void SetUp() override
    {
        ScreensFixture::SetUp();
        level.MaxValue = 1000; // the tests end the levels themselves
    }

    // The meal comes before the win because it is part of the payout: OpenWin(7, 35) pays 35 + 7 x
    // 100 + 400 = 1135. The screen opens only after the banner, hence the wait of ShowTime with a
    // small margin.
    void OpenWin(int n, int eaten)
    {
        Play(n);
        Mine().UpdateTotalEnemy(eaten);
        gm().Win();
        engine.RunFor(MissionCompletedUI::ShowTime + 0.1);
        ASSERT_TRUE(PopupWin::Instance().IsShown());
    }

    // A loss pays only what was eaten, so OpenLose(7, 35) pays 35. The wait is the manager's
    // LoseDelay instead of the banner's time.
    void OpenLose(int n, int eaten)
    {
        Play(n);
        Mine().UpdateTotalEnemy(eaten);
        gm().Lose();
        engine.RunFor(GameManager::LoseDelay + 0.1);
        ASSERT_TRUE(PopupLose::Instance().IsShown());
    }

    // Past the interstitial that the screen asked for on opening.
    void SkipInterstitial() { engine.RunFor(InterSeconds + 0.1); }
    // The reward is given when the video ends, so this runs a little past its length; it belongs
    // after a click on the X3 button.
    void WatchRewarded() { engine.RunFor(RewardedSeconds + 0.1); }
};

TEST_F(ResultScreensTest, WinningThroughTheObjectivePaysTheLevelsMeatAndTheAdTriplesIt)
{
    level.MaxValue = 35;
    // A balance held beforehand tells the level's pay apart from the player's own meat: tripling
    // has to act on the 1135 paid and not on the 1235 held.
    GameModels::SetMeat(100);
    const int reached = GameModels::GetGameData().MaxLevel;
    Play(7);
    int opened = 0;
    PopupWin::Instance().OnShowCallback.AddListener([&] { ++opened; });
    Mine().UpdateTotalEnemy(35); // the objective's target: the level is won
    engine.RunFor(MissionCompletedUI::ShowTime - 0.1);
    EXPECT_EQ(opened, 0) << "the banner plays first";
    engine.RunFor(0.2);
    ASSERT_EQ(opened, 1);

    EXPECT_EQ(Text("PopupWin/PanelMain/TxtTitle"), "关卡 7 完成");
    EXPECT_EQ(Text("PopupWin/PanelMain/TxtMeat"), "1135") << "35 eaten + 7 x 100 + 400";
    EXPECT_EQ(GameModels::GetGameData().Meat, 100 + 1135);
    EXPECT_EQ(StoredMeat(), 100 + 1135) << "saved with the payout";
    EXPECT_EQ(GameModels::GetGameData().MaxLevel, reached + 1);
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(adsShown, (std::vector<std::string>{"i"})) << "an interstitial on opening";
    const auto events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Level_Win_Campaign"), events.end());
    // Empties the recorded sounds, so the one looked for at the end can only come from what
    // follows.
    TakeSounds();

    SkipInterstitial();
    ASSERT_TRUE(Click("PopupWin/PanelMain/ButtonX3"));
    EXPECT_EQ(StoredMeat(), 100 + 1135) << "nothing before the video has been watched";
    // The first payout stays and the video adds twice as much: 1135 + 2 x 1135 = 3405, on top of
    // the 100 held before.
    WatchRewarded();
    EXPECT_EQ(adsShown, (std::vector<std::string>{"i", "r"}));
    EXPECT_EQ(GameModels::GetGameData().Meat, 100 + 3405);
    EXPECT_EQ(StoredMeat(), 100 + 3405) << "2,270 more in the store";
    EXPECT_EQ(Text("PopupWin/PanelMain/TxtMeat"), "3405");
    EXPECT_FALSE(Shown("PopupWin/PanelMain/ButtonX3"));
    EXPECT_TRUE(Shown("PopupWin/PanelMain/EffectMeat"));
    EXPECT_TRUE(PopupWin::Instance().EffectMeat->IsPlaying());
    EXPECT_TRUE(PopupWin::Instance().IsWatchAds());
    const auto sounds = TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sfx_buy_upgrade"), sounds.end());
}

TEST_F(ResultScreensTest, TheWinScreenThrowsConfettiThatTheRunDoesNotSee)
{
    OpenWin(7, 35);
    zk::GameObject* confetti = zk::FindObject("Confetti");
    ASSERT_NE(confetti, nullptr);
    EXPECT_NE(confetti->GetComponent<zk::Cosmetic>(), nullptr) << "left out of the state hash";
    std::vector<zk::ParticleSystem*> bursts;
    confetti->GetComponentsInChildren(bursts);
    ASSERT_GE(bursts.size(), 3u) << "several colours";
    for (zk::ParticleSystem* b : bursts) {
        EXPECT_GT(b->AliveCount(), 0) << "thrown as the screen opens";
        EXPECT_NE(b->Settings.Seed, 0u) << "on its own randomness";
        EXPECT_TRUE(b->DrawnByUi) << "by the interface, not in the city";
    }
    // On screen: the UI draws a square for each piece.
    auto uiVertices = [] {
        zk::UiDrawList list;
        zk::UiSystem::BuildFrame(list, zk::Vec2(1280, 720));
        return list.Vertices.size();
    };
    const size_t withConfetti = uiVertices();
    // No tick passes between the two frames, so switching the object off removes the confetti and
    // changes nothing else. It is switched on again because the burst still has to be seen to end.
    confetti->SetActive(false);
    const size_t without = uiVertices();
    confetti->SetActive(true);
    // A piece is a square of 4 vertices, so ten pieces in three colours need at least 4 x 3 x 10 =
    // 120 more vertices than the frame without confetti.
    EXPECT_GE(withConfetti, without + 4 * 3 * 10) << "at least ten pieces in each of three colours";
    engine.RunFor(5.0);
    for (zk::ParticleSystem* b : bursts)
        EXPECT_EQ(b->AliveCount(), 0) << "and it is over in a few seconds";
}

// The confetti must never hide the title or a button: the panel is drawn after
// every piece, and what flies across it is covered; beside it the pieces show.
TEST_F(ResultScreensTest, TheConfettiFallsBehindThePanelAndShowsBesideIt)
{
    OpenWin(7, 35);
    engine.RunFor(0.3); // the panel grown in, the pieces in flight
    zk::GameObject* confetti = zk::FindObject("Confetti");
    ASSERT_NE(confetti, nullptr);
    const zk::Vec2 screen(1280, 720);
    auto draw = [&] {
        zk::UiDrawList list;
        zk::UiSystem::BuildFrame(list, screen);
        return list;
    };
    const zk::UiDrawList with = draw();
    std::vector<zk::GameObject*> order;
    // The order is collected while the confetti is still active, so that it is in the list.
    zk::SceneManager::Active().Service<zk::UiSystem>().CollectLaidOut(order);
    confetti->SetActive(false);
    const zk::UiDrawList without = draw();
    confetti->SetActive(true);

    // Laid out (and so drawn) before the panel and everything on it.
    auto drawnAt = [&](const zk::GameObject* go) {
        return std::find(order.begin(), order.end(), go) - order.begin();
    };
    const auto confettiAt = drawnAt(confetti);
    // An object missing from the list gets the list's size as its position, so this rules out
    // confetti that was not laid out at all.
    ASSERT_LT(confettiAt, std::ssize(order));
    const std::string win = std::string(PopupCanvasName) + "/PopupWin/PanelMain";
    for (const std::string& path : {win, win + "/TxtTitle", win + "/ButtonNext", win + "/ButtonX3"}) {
        const zk::GameObject* go = zk::UiTestDriver::Find(path);
        ASSERT_NE(go, nullptr) << path;
        EXPECT_LT(confettiAt, drawnAt(go)) << path << " is drawn before the confetti";
    }

    // Its pieces are one run of vertices; all that is drawn after them is the
    // same with or without them.
    ASSERT_GT(with.Vertices.size(), without.Vertices.size());
    // Both frames were built without a tick between them, so the surplus vertices are the
    // confetti's.
    const size_t pieces = with.Vertices.size() - without.Vertices.size();
    auto same = [](const zk::UiVertex& a, const zk::UiVertex& b) { return a.Position == b.Position && a.Color == b.Color; };
    size_t first = 0;
    // Up to the first piece both frames hold the same vertices, so the first difference marks
    // where the confetti's run begins.
    while (first < without.Vertices.size() && same(with.Vertices[first], without.Vertices[first]))
        ++first;
    // From there on the frame with confetti is shifted by the length of the run. If first is 200
    // and pieces is 480, vertex 200 without confetti has to match vertex 680 with it. Anything
    // drawn over the panel would break the match.
    for (size_t i = first; i < without.Vertices.size(); ++i)
        ASSERT_TRUE(same(with.Vertices[i + pieces], without.Vertices[i])) << "vertex " << i << " after the confetti";

    // A good share of the pieces lies wholly beside the panel, where the player sees it.
    const zk::UiRect panel = zk::UiTestDriver::Find(win)->GetComponent<zk::RectTransform>()->ScreenRect();
    int beside = 0;
    // Steps through the run one square at a time. A piece counts as beside the panel only when all
    // four corners lie outside its rectangle, so one that overlaps it by a corner is left out.
    for (size_t q = first; q + 4 <= first + pieces; q += 4) {
        bool outside = true;
        for (size_t k = q; k < q + 4; ++k) {
            const zk::Vec2 p = with.Vertices[k].Position;
            outside = outside && (p.x < panel.Min.x || p.x > panel.Max.x || p.y < panel.Min.y || p.y > panel.Max.y);
        }
        beside += outside ? 1 : 0;
    }
    // Four vertices make a piece, and a quarter of the pieces must be clear of the panel: 480
    // vertices are 120 pieces, so at least 30.
    EXPECT_GE(beside, int(pieces / 4) / 4) << "of " << pieces / 4 << " pieces, beside the panel " << beside;
}

TEST_F(ResultScreensTest, LosingPaysWhatWasEatenAndTheAdTriplesIt)
{
    OpenLose(7, 35);
    EXPECT_EQ(Text("PopupLose/PanelMain/TxtTitle"), "关卡 7 Defeat");
    EXPECT_EQ(Text("PopupLose/PanelMain/TxtMeat"), "35");
    EXPECT_EQ(StoredMeat(), 35) << "no level reward on a loss";
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(adsShown, (std::vector<std::string>{"i"}));
    const auto events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Level_Lose_Campaign"), events.end());

    SkipInterstitial();
    ASSERT_TRUE(Click("PopupLose/PanelMain/ButtonX3"));
    WatchRewarded();
    // The video adds twice the first payout, 35 + 2 x 35 = 105, the same rule as on the win screen
    // but without a level reward.
    EXPECT_EQ(StoredMeat(), 105);
    EXPECT_EQ(Text("PopupLose/PanelMain/TxtMeat"), "105");
    EXPECT_FALSE(Shown("PopupLose/PanelMain/ButtonX3"));
    EXPECT_TRUE(PopupLose::Instance().IsWatchAds());
}

// The reward callback each screen hands to the ad manager, called with every id.
TEST_F(ResultScreensTest, OnlyTheScreensOwnRewardIdPaysAndOnlyOnce)
{
    struct Case {
        const char* Screen;
        int32_t Own;
        int32_t Paid; // stored meat after the tripling
    };
    for (const Case& c : {Case{"PopupWin", AdsRewardID::WinX3, 3405}, Case{"PopupLose", AdsRewardID::LoseX3, 105}}) {
        SCOPED_TRACE(c.Screen);
        // SetMeat adds to the balance, so passing the negative of the present amount clears it.
        // Otherwise the lose pass would start with the 3405 of the win pass.
        GameModels::SetMeat(-GameModels::GetGameData().Meat);
        InstallAds(zk::AdFill::None, RewardedSeconds); // nothing to watch: only the callback is left
        const bool win = std::string(c.Screen) == "PopupWin";
        if (win)
            OpenWin(7, 35);
        else
            OpenLose(7, 35);
        // Read after the screen has made its first payout, 1135 or 35, so any foreign id that paid
        // something would show against it.
        const int before = StoredMeat();
        const std::string text = Text(std::string(c.Screen) + "/PanelMain/TxtMeat");
        ASSERT_TRUE(Click(std::string(c.Screen) + "/PanelMain/ButtonX3"));
        AdsManager& manager = AdsManager::Instance();
        ASSERT_TRUE(manager.RewardCallback);
        // Both tripling ids are in the list and only the screen's own is skipped, so the win
        // screen is also tried with the lose id and the other way round.
        for (int32_t id : {0, AdsRewardID::BuyDino, AdsRewardID::UpgradeDino, AdsRewardID::Revive, AdsRewardID::WinX3,
                           AdsRewardID::LoseX3}) {
            if (id == c.Own)
                continue;
            manager.RewardCallback(id);
            EXPECT_EQ(StoredMeat(), before) << "id " << id;
            EXPECT_EQ(Text(std::string(c.Screen) + "/PanelMain/TxtMeat"), text) << "id " << id;
            EXPECT_TRUE(Shown(std::string(c.Screen) + "/PanelMain/ButtonX3")) << "id " << id;
        }
        manager.RewardCallback(c.Own);
        EXPECT_EQ(StoredMeat(), c.Paid);
        // The callback is still there after the reward, so the screen has to remember that it has
        // paid; otherwise each call would add meat again.
        manager.RewardCallback(c.Own);
        EXPECT_EQ(StoredMeat(), c.Paid) << "a second callback pays nothing more";
    }
}

TEST_F(ResultScreensTest, TheButtonsLeaveForTheRightSceneAndLevel)
{
    struct Case {
        int Level;
        const char* Button;
        const char* Scene;
        int LevelAfter;
        GameEnum::BackMenuType Back;
    };
    using Back = GameEnum::BackMenuType;
    const Case cases[] = {
        {7, "PopupWin/PanelMain/ButtonNext", Constants::LoadingScene, 8, Back::None},
        {59, "PopupWin/PanelMain/ButtonNext", Constants::LoadingScene, 60, Back::None},
        {60, "PopupWin/PanelMain/ButtonNext", Constants::MenuScene, 60, Back::None}, // no level 61
        {7, "PopupWin/PanelMain/ButtonMenu", Constants::MenuScene, 7, Back::None},
        {7, "PopupWin/PanelMain/ButtonReplay", Constants::MenuScene, 7, Back::Upgrade}, // to the upgrade screen
        {7, "PopupLose/PanelMain/ButtonReplay", Constants::LoadingScene, 7, Back::None}, // the same level again
        {7, "PopupLose/PanelMain/ButtonMenu", Constants::MenuScene, 7, Back::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Button) + " at level " + std::to_string(c.Level));
        // BackType is static and one of the rows sets it to Upgrade, so it is reset before each
        // pass to keep that value out of the next row.
        GameSave::BackType = Back::None;
        // A search that may match only at position 0 tests whether the path begins with PopupWin,
        // and so picks the screen that owns the button.
        if (std::string(c.Button).rfind("PopupWin", 0) == 0)
            OpenWin(c.Level, 0);
        else
            OpenLose(c.Level, 0);
        SkipInterstitial();
        ASSERT_TRUE(Click(c.Button));
        // The click only asks for the scene; it becomes the active one on the next tick.
        engine.Tick();
        EXPECT_EQ(zk::SceneManager::ActiveName(), c.Scene);
        EXPECT_EQ(GameSave::GetCurrentLevel(), c.LevelAfter);
        EXPECT_EQ(GameSave::BackType, c.Back);
    }
}

TEST_F(ResultScreensTest, TheNextLevelUnlockZarvokShowsItsProgressOrItsClaim)
{
    // The first level-unlock zarvok of the roster opens at level 5.
    const DinoConfig* next = DinoModels::GetDinoNextLevel();
    ASSERT_NE(next, nullptr);
    // The texts and fills in the table are worked out for an unlock level of 5, so a change in the
    // roster stops the test here.
    ASSERT_EQ(next->LevelUnlock, 5);
    const std::string card = "PopupWin/PanelMain/PanelZarvokReward/DinoReward_" + std::to_string(next->Id);
    struct Case {
        int Level;
        bool Claim;
        const char* Text;
        float Fill;
    };
    // The fill is the level over the unlock level, 3 / 5 = 0.6, and stops at 1 for level 7
    // although the text still says 7/5. The claim button replaces the progress panel as soon as
    // the unlock level is reached.
    for (const Case& c : {Case{3, false, "关卡 3/5", 0.6f}, Case{5, true, "关卡 5/5", 1.0f}, Case{7, true, "关卡 7/5", 1.0f}}) {
        SCOPED_TRACE(c.Level);
        OpenWin(c.Level, 0);
        EXPECT_TRUE(Shown("PopupWin/PanelMain/PanelZarvokReward"));
        EXPECT_FALSE(Shown("PopupWin/PanelMain/PanelZarvokPlay"));
        EXPECT_TRUE(Shown(card));
        EXPECT_EQ(Shown("PopupWin/PanelMain/PanelZarvokReward/ButtonClaim"), c.Claim);
        EXPECT_EQ(Shown("PopupWin/PanelMain/PanelZarvokReward/PanelProgress"), !c.Claim);
        // The text is filled in on every opening, so it can be checked even when the claim button
        // has taken the panel's place.
        EXPECT_EQ(Text("PopupWin/PanelMain/PanelZarvokReward/PanelProgress/TxtLevelReward"), c.Text);
        EXPECT_FLOAT_EQ(PopupWin::Instance().BarReward->FillAmount(), c.Fill);
        int others = 0;
        for (const auto& d : PopupWin::Instance().DinoList)
            others += d->Id != next->Id && d->gameObject().ActiveSelf();
        EXPECT_EQ(others, 0);
    }

    // The screen of the loop's last pass, level 7, is still open and offers the claim.
    SkipInterstitial();
    TakeSounds();
    ASSERT_TRUE(Click("PopupWin/PanelMain/PanelZarvokReward/ButtonClaim"));
    EXPECT_TRUE(DinoModels::IsBuy(next->Id));
    EXPECT_EQ(DinoModels::GetData().DinoEquipId, next->Id);
    EXPECT_TRUE(Shown("PopupWin/PanelMain/PanelZarvokReward/Unlocked"));
    EXPECT_FALSE(Shown("PopupWin/PanelMain/PanelZarvokReward/ButtonClaim"));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"sfx_click", "sfx_claim"})) << "the press, then the claim";
}

TEST_F(ResultScreensTest, WithEveryLevelZarvokOwnedTheEquippedOneShows)
{
    // With every zarvok that has an unlock level bought, there is none left to work towards:
    // DinoNext() is null and the play panel takes the place of the reward panel.
    for (const DinoConfig& d : DinoModels::DinoList())
        if (d.LevelUnlock > 0)
            DinoModels::Buy(d.Id);
    DinoModels::Equip(0); // the player's template in this scene
    OpenWin(7, 0);
    EXPECT_FALSE(Shown("PopupWin/PanelMain/PanelZarvokReward"));
    EXPECT_TRUE(Shown("PopupWin/PanelMain/PanelZarvokPlay"));
    EXPECT_TRUE(Shown("PopupWin/PanelMain/PanelZarvokPlay/DinoPlay_0"));
    EXPECT_FALSE(Shown("PopupWin/PanelMain/PanelZarvokPlay/DinoPlay_1"));
    EXPECT_EQ(PopupWin::Instance().DinoNext(), nullptr);
}

// Opened a second time after the pacing interval: the interstitial is asked
// for again unless the tripling video was watched on this screen.
TEST_F(ResultScreensTest, TheWinScreenAsksForAnInterstitialUnlessTheTriplingWasWatched)
{
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "not watched");
        adsShown.clear();
        OpenWin(7, 0);
        EXPECT_EQ(adsShown, (std::vector<std::string>{"i"}));
        SkipInterstitial();
        if (watched) {
            ASSERT_TRUE(Click("PopupWin/PanelMain/ButtonX3"));
            WatchRewarded();
        }
        // The wait goes past the pacing interval, so when the watched pass asks for no
        // interstitial, the watched video is the cause and not the pacing.
        engine.RunFor(CloudExecute::RemoteData.TimeShowInter + 1.0);
        adsShown.clear();
        PopupWin::Instance().Show();
        EXPECT_EQ(adsShown.size(), watched ? 0u : 1u);
    }
}

} // namespace
} // namespace zarvok::test
