/*
 * Plays the ad manager against a local ad service and checks what reaches the screen, the reward
 * callbacks and the event files. The fixture installs the services before each test; a test can
 * then adjust fill or remote values before BuildScene creates the objects and runs three ticks of
 * loading. Each ad shown adds "i" or "r" to displayed; interstitials last 1 s and rewarded videos
 * 2 s. Tests move time on with engine.RunFor, and the default interval between plain interstitials
 * is 25 s.
 */
#include "AdsTestSupport.h"

#include "app/AdsRewardID.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/AdOverlay.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTestDriver.h"
#include "support/GameTexts.h"

#include <algorithm>

namespace zarvok {
namespace {

using Strings = std::vector<std::string>;

class AdsManagerTest : public testing::ServicesScene {};

TEST_F(AdsManagerTest, StartUpLoadsBothKindsAndShowsTheBanner)
{
    BuildScene();
    EXPECT_TRUE(manager->IsVideoAvailable());
    EXPECT_TRUE(manager->IsInterAvailable());
    EXPECT_TRUE(ads->IsBannerVisible());
    EXPECT_TRUE(manager->IsShowAds);
}

struct PacingCase {
    const char* Name;
    const char* Remote; // remote configuration file, or nullptr
    double Gap;         // seconds between two result screens
    Strings Expected;
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.Name; }

class Pacing : public AdsManagerTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(Pacing, SecondResultScreen)
{
    // The remote values are fetched during start-up, so the file has to exist before BuildScene
    // runs.
    if (GetParam().Remote)
        WriteRemote(GetParam().Remote);
    BuildScene();
    manager->ShowInter();
    engine.RunFor(GetParam().Gap);
    ASSERT_TRUE(manager->IsInterAvailable()) << "the next interstitial is loaded; only pacing may hold it back";
    manager->ShowInter();
    engine.RunFor(2.0);
    EXPECT_EQ(displayed, GetParam().Expected);
}

// Without remote values the interval is 25 s: a gap of 10 s holds the second interstitial back and
// 30 s lets it through. With a remote 40 the same 30 s is too short, while 41 s is enough.
INSTANTIATE_TEST_SUITE_P(All, Pacing,
                         ::testing::Values(PacingCase{"TenSecondsApart", nullptr, 10.0, {"i"}},
                                           PacingCase{"ThirtySecondsApart", nullptr, 30.0, {"i", "i"}},
                                           PacingCase{"RemoteFortyHoldsThirty", R"({"time_show_inter": "40"})", 30.0, {"i"}},
                                           PacingCase{"RemoteFortyLetsFortyOne", R"({"time_show_inter": "40"})", 41.0, {"i", "i"}}),
                         [](const ::testing::TestParamInfo<PacingCase>& p) { return p.param.Name; });

// ShowInterReward ignores the interval but restarts it. That is why the plain ShowInter at 40 s
// shows nothing: only 20 of the 25 s have passed since the second ad.
TEST_F(AdsManagerTest, PacingCountsInScaledTimeFromTheLatestDisplay)
{
    BuildScene();
    manager->ShowInter();
    engine.RunFor(20.0);
    manager->ShowInterReward(AdsRewardID::Revive, nullptr); // stands in for a reward, pacing ignored
    EXPECT_EQ(displayed, (Strings{"i", "i"}));
    engine.RunFor(20.0); // 40 s after the first, 20 s after the latest
    manager->ShowInter();
    EXPECT_EQ(displayed.size(), 2u);
    zk::Time::SetTimeScale(0.0f);
    engine.RunFor(30.0);
    EXPECT_FALSE(manager->IsShowAds) << "a paused game does not run the interval down";
    zk::Time::SetTimeScale(1.0f);
    // The 20 s counted before the pause still stand, so 6 s more make 26 and pass the 25 s
    // interval.
    engine.RunFor(6.0);
    EXPECT_TRUE(manager->IsShowAds);
}

TEST_F(AdsManagerTest, RewardedRequestIsServedByAnInterstitialInsideThePacingInterval)
{
    // Set before BuildScene so that the first load already finds no video; interstitials still
    // fill.
    ads->SetRewardedFill(zk::AdFill::None);
    BuildScene();
    manager->ShowInter();
    engine.RunFor(5.0);
    // Both conditions matter: the missing video forces the fallback, and the running interval
    // shows that the fallback is not held back by it.
    ASSERT_FALSE(manager->IsShowAds);
    ASSERT_FALSE(manager->IsVideoAvailable());

    int granted = 0;
    manager->ShowRewardVideo(AdsRewardID::WinX3, AdsRewardID::GrantIf(AdsRewardID::WinX3, [&] { ++granted; }));
    EXPECT_EQ(displayed, (Strings{"i", "i"}));
    EXPECT_EQ(granted, 0) << "granted when closed, not when shown";
    // Longer than the 1 s the interstitial lasts, so it has closed by itself.
    engine.RunFor(1.5);
    EXPECT_EQ(granted, 1);
    Strings events = Analytics();
    EXPECT_EQ(std::count(events.begin(), events.end(), "i_inter_reward"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "i_reward"), 0);
}

TEST_F(AdsManagerTest, RewardedVideoGrantsOnceOnCompletionAndReloads)
{
    BuildScene();
    int granted = 0;
    manager->ShowRewardVideo(AdsRewardID::Revive, AdsRewardID::GrantIf(AdsRewardID::Revive, [&] { ++granted; }));
    EXPECT_EQ(displayed, (Strings{"r"}));
    // Halfway through the 2 s video nothing is granted; after 2.5 s in total it has ended.
    engine.RunFor(1.0);
    EXPECT_EQ(granted, 0);
    engine.RunFor(1.5);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(manager->IsShowAds) << "a rewarded video does not start the interstitial interval";
    EXPECT_TRUE(manager->IsVideoAvailable()) << "the next one is loaded after the hide";
    EXPECT_EQ(Attribution(), (Strings{"show_rewarded"}));
    EXPECT_EQ(Lines(zk::LocalAttributionService::LogFile)[0]["params"]["af_currency"], "USD");
}

TEST_F(AdsManagerTest, WrongRewardIdIsIgnored)
{
    BuildScene();
    int tripled = 0;
    manager->ShowRewardVideo(AdsRewardID::WinX3, AdsRewardID::GrantIf(AdsRewardID::WinX3, [&] { ++tripled; }));
    engine.RunFor(2.5);
    ASSERT_EQ(tripled, 1);
    // A later request that brings no callback of its own reaches the win
    // screen's callback with id 3: the win screen grants nothing.
    manager->ShowRewardVideo(AdsRewardID::Revive, nullptr);
    engine.RunFor(2.5);
    EXPECT_EQ(manager->CurrentRewardId(), AdsRewardID::Revive);
    EXPECT_EQ(tripled, 1);
}

TEST_F(AdsManagerTest, VideoClosedEarlyOrFailingToDisplayGrantsNothing)
{
    BuildScene();
    int granted = 0;
    std::vector<int32_t> failed;
    manager->RewardFailedCallback = [&](int32_t id) { failed.push_back(id); };
    // This callback ignores the id, so it would also count a grant for the BuyDino request below,
    // which brings no callback of its own.
    manager->ShowRewardVideo(AdsRewardID::LoseX3, [&](int32_t) { ++granted; });
    engine.RunFor(0.5);
    ads->CloseAd();
    engine.RunFor(3.0);
    EXPECT_EQ(granted, 0);

    ads->SetFill(zk::AdFill::Fail);
    engine.Ticks(2);
    // With the Fail fill a video still counts as available, so the request below gets as far as
    // the display and fails there.
    ASSERT_TRUE(manager->IsVideoAvailable());
    manager->ShowRewardVideo(AdsRewardID::BuyDino, nullptr);
    engine.RunFor(3.0);
    EXPECT_EQ(granted, 0);
    // Holding just this id also shows that the early close of LoseX3 was not reported as a
    // failure.
    EXPECT_EQ(failed, (std::vector<int32_t>{AdsRewardID::BuyDino}));
}

TEST_F(AdsManagerTest, NothingReadyYieldsNothingAndSaysNothingToThePlayer)
{
    ads->SetFill(zk::AdFill::None);
    BuildScene();
    zk::LogCapture log;
    int granted = 0;
    manager->ShowRewardVideo(AdsRewardID::UpgradeDino, [&](int32_t) { ++granted; });
    manager->ShowInter();
    // Long enough for retries at about 5 s and 10 s, hence at least two load errors below.
    engine.RunFor(12.0);
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(displayed.empty());
    EXPECT_TRUE(manager->IsShowAds);
    Strings events = Analytics();
    EXPECT_GE(std::count(events.begin(), events.end(), "i_inter_load_error"), 2) << "loads are retried every 5 s";
    EXPECT_EQ(std::count(events.begin(), events.end(), "i_inter_click"), 0);
}

TEST_F(AdsManagerTest, PlainInterstitialEventsInCampaignAndArena)
{
    BuildScene();
    manager->ShowInter();
    engine.RunFor(2.0);
    EXPECT_EQ(Analytics(), (Strings{"i_inter", "i_inter_click", "Inter_Ads", "i_inter"}));
    // Index 2 is the Inter_Ads event; its level is the 7 that SetUp saves, written as text.
    EXPECT_EQ(Lines(zk::LocalCloudService::AnalyticsFile)[2]["params"]["LevelInter"], "7");
    EXPECT_EQ(Attribution(), (Strings{"show_inter"}));

    GameSave::GameMode = GameEnum::GameMode::MultiPlayer;
    // With the 2 s above this makes 32 s since the first ad, past the 25 s interval.
    engine.RunFor(30.0);
    manager->ShowInter();
    engine.RunFor(2.0);
    Strings events = Analytics();
    // Skips the four campaign events checked above. In arena mode Inter_Ads is absent and the
    // other three remain.
    EXPECT_EQ(Strings(events.begin() + 4, events.end()), (Strings{"i_inter", "i_inter_click", "i_inter"}));
}

TEST_F(AdsManagerTest, DisabledAndEnabledAgainDoesNotDoubleRewards)
{
    BuildScene();
    manager->gameObject().SetActive(false);
    // If switching off and on left a second set of listeners behind, one video would grant twice.
    manager->gameObject().SetActive(true);
    engine.Ticks(2);
    int granted = 0;
    manager->ShowRewardVideo(AdsRewardID::Revive, [&](int32_t) { ++granted; });
    engine.RunFor(2.5);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(ads->IsBannerVisible());
}

TEST_F(AdsManagerTest, FailedAttributionSendGoesToTheDebugLogOnly)
{
    // The scene is built by hand because BuildScene would add an AttributionManager. The reward
    // must not depend on the attribution send succeeding.
    zk::Services::SetAttribution(std::make_unique<zk::LocalAttributionService>(dir.Path())); // never started
    auto& scene = zk::SceneManager::Active();
    scene.CreateObject("Cloud").AddComponent<CloudExecute>();
    manager = &scene.CreateObject("Ads").AddComponent<AdsManager>();
    manager->AdRewardId = "reward-unit";
    manager->AdInterId = "inter-unit";
    engine.Ticks(3);
    zk::LogCapture log;
    int granted = 0;
    manager->ShowRewardVideo(AdsRewardID::Revive, [&](int32_t) { ++granted; });
    engine.RunFor(2.5);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(log.Contains("sent before the service started"));
}

// The player on the overlay: closing a rewarded video early earns nothing,
// watching it out earns the requester's reward.
TEST_F(AdsManagerTest, OverlayCloseButtonAndCountdownDecideTheReward)
{
    zktest::UseChineseTexts();
    zk::UiInput::Reset();
    zk::AdOverlay::Install(zk::SceneManager::Persistent());
    BuildScene();
    std::vector<int32_t> granted;
    auto revive = [&granted](int32_t id) {
        if (id == AdsRewardID::Revive)
            granted.push_back(id);
    };
    manager->ShowRewardVideo(AdsRewardID::Revive, revive);
    engine.RunFor(0.5);
    ASSERT_TRUE(zk::UiTestDriver::Click("AdOverlay/Screen/Close")) << zk::UiTestDriver::LastError();
    engine.RunFor(3.0);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(manager->IsVideoAvailable()) << "the next video was loaded after the close";

    manager->ShowRewardVideo(AdsRewardID::Revive, revive);
    engine.Tick();
    // One tick after the start the 2 s countdown still reads 2, in the language chosen by
    // UseChineseTexts.
    EXPECT_EQ(zk::UiTestDriver::ReadText("AdOverlay/Screen/Countdown"), "2 秒后获得奖励");
    engine.RunFor(2.5);
    EXPECT_EQ(granted, (std::vector<int32_t>{AdsRewardID::Revive}));
    EXPECT_FALSE(zk::UiTestDriver::Find("AdOverlay/Screen")->ActiveInHierarchy());
    EXPECT_TRUE(zk::UiTestDriver::Find("AdOverlay/Banner")->ActiveInHierarchy()) << "the banner stays up";
    zk::UiInput::Reset();
}

} // namespace
} // namespace zarvok
