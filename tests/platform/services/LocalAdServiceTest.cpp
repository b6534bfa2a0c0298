/*
 * Tests LocalAdService without any user interface, checking the exact order of its notifications.
 * A Recorder listens to the service's events and writes each as a short string, while the
 * fixture's Pump advances engine time and then updates the service. Loads are answered on a later
 * update, and a shown ad ends when its duration has run out or CloseAd is called. Fill modes
 * decide whether loading or showing fails.
 */
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/LocalAdService.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

using zk::AdFill;
using zk::LocalAdService;

// Records every notification in order, as "<kind>:<unit>".
struct Recorder {
    std::vector<std::string> Seen;
    // The listeners keep a pointer to this recorder, so it must stay where it was built for as
    // long as the service raises events.
    explicit Recorder(LocalAdService& s)
    {
        // The inner listener captures what by value, as on and its parameters are gone when the
        // event fires. The pointer stays valid because string literals live for the whole program.
        auto on = [this](zk::Event<std::string>& e, const char* what) {
            e.AddListener([this, what](const std::string& unit) { Seen.push_back(std::string(what) + ":" + unit); });
        };
        on(s.RewardedLoaded, "r-loaded");
        on(s.RewardedLoadFailed, "r-load-failed");
        on(s.RewardedDisplayFailed, "r-display-failed");
        on(s.RewardedDisplayed, "r-displayed");
        on(s.RewardedHidden, "r-hidden");
        on(s.InterstitialLoaded, "i-loaded");
        on(s.InterstitialLoadFailed, "i-load-failed");
        on(s.InterstitialDisplayFailed, "i-display-failed");
        on(s.InterstitialDisplayed, "i-displayed");
        on(s.InterstitialHidden, "i-hidden");
        // The amount is recorded too, so a reward of one for "rv" reads "reward:rv:1". The second
        // string of the event is ignored.
        s.RewardReceived.AddListener(
            [this](const std::string& unit, const std::string&, int amount) { Seen.push_back("reward:" + unit + ":" + std::to_string(amount)); });
        s.Initialized.AddListener([this] { Seen.push_back("initialized"); });
    }
};

class LocalAdServiceTest : public ::testing::Test {
protected:
    zk::Engine engine;
    LocalAdService ads;
    // Declared after ads because it subscribes to it while being constructed.
    Recorder rec{ads};

    // Ticks first, so that each Update sees the time already moved on. Sixty ticks make one
    // second.
    void Pump(int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            engine.Tick();
            ads.Update();
        }
    }
};

TEST_F(LocalAdServiceTest, InitialisesAndFillsLoadsOnALaterUpdate)
{
    ads.Initialize();
    EXPECT_FALSE(ads.IsInitialized());
    ads.LoadRewarded("rv");
    ads.LoadInterstitial("iv");
    EXPECT_FALSE(ads.IsRewardedReady("rv")) << "a load is answered later, not within the call";
    Pump(1);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_TRUE(ads.IsRewardedReady("rv"));
    EXPECT_TRUE(ads.IsInterstitialReady("iv"));
    // Readiness belongs to the unit that was loaded, not to the kind of ad as a whole.
    EXPECT_FALSE(ads.IsInterstitialReady("other-unit"));
    EXPECT_EQ(rec.Seen, (std::vector<std::string>{"initialized", "r-loaded:rv", "i-loaded:iv"}));
}

// A fill mode and the full list of notifications that one load and one show must produce under it.
struct FillCase {
    AdFill Fill;
    std::vector<std::string> Expected;
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const FillCase& c, std::ostream* os) { *os << (c.Fill == AdFill::Ready ? "ready" : c.Fill == AdFill::None ? "none" : "fail"); }

class FillModes : public LocalAdServiceTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillModes, InterstitialLifecycle)
{
    ads.SetFill(GetParam().Fill);
    ads.LoadInterstitial("iv");
    Pump(1);
    ads.ShowInterstitial("iv");
    // Four seconds, enough for an interstitial of the default length to close by itself and report
    // "i-hidden".
    Pump(60 * 4);
    EXPECT_EQ(rec.Seen, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    All, FillModes,
    ::testing::Values(FillCase{AdFill::Ready, {"i-loaded:iv", "i-displayed:iv", "i-hidden:iv"}},
                      // No fill: nothing to show, and showing anyway is a display failure.
                      FillCase{AdFill::None, {"i-load-failed:iv", "i-display-failed:iv"}},
                      FillCase{AdFill::Fail, {"i-loaded:iv", "i-display-failed:iv"}}));

TEST_F(LocalAdServiceTest, RewardedVideoRewardsOnlyWhenWatchedToTheEndInUnscaledTime)
{
    // Two seconds for the rewarded video, which is 120 ticks.
    ads.SetDurations(2.0, 1.0);
    ads.LoadRewarded("rv");
    Pump(1);
    zk::Time::SetTimeScale(0.0f); // a paused game still plays the video out
    ads.ShowRewarded("rv");
    EXPECT_TRUE(ads.IsShowingAd());
    EXPECT_FALSE(ads.IsRewardedReady("rv")) << "a shown ad is used up";
    Pump(60); // one second
    EXPECT_EQ(rec.Seen.back(), "r-displayed:rv");
    // Brings the total to 121 ticks, one past the two seconds, so that rounding of the frame time
    // cannot leave the video open. The reward has to come before "r-hidden".
    Pump(61);
    EXPECT_EQ(rec.Seen, (std::vector<std::string>{"r-loaded:rv", "r-displayed:rv", "reward:rv:1", "r-hidden:rv"}));
    EXPECT_FALSE(ads.IsShowingAd());
}

TEST_F(LocalAdServiceTest, ClosingARewardedVideoEarlyEarnsNothing)
{
    ads.LoadRewarded("rv");
    Pump(1);
    ads.ShowRewarded("rv");
    // Ten ticks are a sixth of a second, so the video is on screen but far from its end.
    Pump(10);
    ads.CloseAd();
    // Ten more seconds, in which a reward still pending would show up in the list.
    Pump(600);
    EXPECT_EQ(rec.Seen, (std::vector<std::string>{"r-loaded:rv", "r-displayed:rv", "r-hidden:rv"}));
}

TEST_F(LocalAdServiceTest, KindsFillSeparatelyAndNothingShowsOverAnAdOnScreen)
{
    // Changes rewarded ads alone; interstitials still fill, as the next checks show.
    ads.SetRewardedFill(AdFill::None);
    ads.LoadRewarded("rv");
    ads.LoadInterstitial("iv");
    Pump(1);
    EXPECT_FALSE(ads.IsRewardedReady("rv"));
    ASSERT_TRUE(ads.IsInterstitialReady("iv"));
    ads.ShowInterstitial("iv");
    // Asked for while the first ad is on screen. One update, which would normally answer a load,
    // must leave this one waiting.
    ads.LoadInterstitial("iv");
    Pump(1);
    EXPECT_FALSE(ads.IsInterstitialReady("iv")) << "ready again only once the one on screen has closed";
}

TEST_F(LocalAdServiceTest, BannerShowsOnlyForItsUnit)
{
    ads.ShowBanner("b");
    EXPECT_FALSE(ads.IsBannerVisible()) << "no banner created yet";
    ads.CreateBanner("b", zk::BannerPosition::BottomCenter);
    ads.ShowBanner("b");
    EXPECT_TRUE(ads.IsBannerVisible());
    // Hiding a different unit must not touch the banner that is showing.
    ads.HideBanner("other");
    EXPECT_TRUE(ads.IsBannerVisible());
    ads.HideBanner("b");
    EXPECT_FALSE(ads.IsBannerVisible());
}

TEST(AdFillTest, ParsesTheCommandLineWords)
{
    EXPECT_EQ(zk::ParseAdFill("ready"), AdFill::Ready);
    EXPECT_EQ(zk::ParseAdFill("none"), AdFill::None);
    EXPECT_EQ(zk::ParseAdFill("fail"), AdFill::Fail);
    // Matching is case-sensitive, and an unknown or empty word gives no value instead of a
    // default.
    EXPECT_FALSE(zk::ParseAdFill("Ready").has_value());
    EXPECT_FALSE(zk::ParseAdFill("").has_value());
}

} // namespace
