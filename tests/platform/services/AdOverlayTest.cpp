/*
 * Drives the ad overlay through whole engine frames and checks what the player sees and can press.
 * A local ad service is installed in Services, a pump component updates it on each tick, and the
 * overlay shows or hides its screen and banner to match. The service's events are gathered in
 * order in seen, and clicks that reach the game behind are counted in gameClicks. A load or a show
 * therefore needs a tick before its result can be checked on screen.
 */
#include "platform/services/AdOverlay.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/text/Strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using zk::UiTestDriver;

// Pumps the ad service each frame, as the game's ad manager does.
class AdPump : public zk::Component {
protected:
    // Without this call in the scene, loads would stay unanswered and a shown ad would not run
    // out.
    void Update() override { zk::Services::Ads().Update(); }
};

// Fixture with the service, the overlay in the persistent scene and a small game in the active
// scene. Tests act on the service through ads and read the overlay by object path through
// UiTestDriver.
class AdOverlayTest : public ::testing::Test {
protected:
    zk::Engine engine;
    // Not owned: Services holds the service from SetUp until TearDown resets it.
    zk::LocalAdService* ads = nullptr;
    std::vector<std::string> seen;
    int gameClicks = 0;

    void SetUp() override
    {
        // The overlay's texts as the English table has them.
        std::string error;
        // The expected texts, such as "Reward in 5", come from this table, so a change of wording
        // there must be made in the tests too.
        auto english = zk::StringTable::Load(std::string(ZARVOK_CONTENT_DIR) + "/strings/en.json", error);
        ASSERT_TRUE(english) << error;
        zk::Strings::Use(zk::Language::English, std::move(*english));
        zk::Screen::Set(zk::Vec2(1920.0f, 1080.0f)); // window pixels = canvas units
        zk::UiInput::Reset();
        auto service = std::make_unique<zk::LocalAdService>();
        // Five seconds for a rewarded video and three for an interstitial; the countdown checks
        // rest on these numbers.
        service->SetDurations(5.0, 3.0);
        // Taken before the move, which leaves the unique_ptr empty.
        ads = service.get();
        zk::Services::SetAds(std::move(service));
        // "reward" is recorded apart from "r-hidden", so the tests can tell a video watched to its
        // end from one closed early, and can check the order of the two.
        ads->RewardReceived.AddListener([this](const std::string&, const std::string&, int) { seen.push_back("reward"); });
        ads->RewardedHidden.AddListener([this](const std::string&) { seen.push_back("r-hidden"); });
        ads->InterstitialHidden.AddListener([this](const std::string&) { seen.push_back("i-hidden"); });
        zk::AdOverlay::Install(zk::SceneManager::Persistent());
        BuildGame(zk::SceneManager::Active());
    }

    void TearDown() override
    {
        // Screen, Services and UiInput outlive the fixture, so each is put back for the tests that
        // follow.
        zk::Screen::Set(zk::Vec2(1280.0f, 720.0f));
        zk::Services::Reset();
        zk::UiInput::Reset();
    }

    // A game screen: a pump and a button filling the screen on a high game canvas.
    void BuildGame(zk::Scene& scene)
    {
        scene.CreateObject("Pump").AddComponent<AdPump>();
        zk::GameObject& canvas = scene.CreateObject("Game");
        // A high sort order makes the overlay prove that it lies above even this canvas.
        canvas.AddComponent<zk::Canvas>().SortOrder = 1000;
        zk::GameObject& button = scene.CreateObject("Everywhere", &canvas.transform());
        // Covering the whole screen means that a press the overlay lets through, wherever it
        // lands, raises gameClicks.
        button.AddComponent<zk::RectTransform>().Stretch();
        button.AddComponent<zk::Image>();
        button.AddComponent<zk::Button>().OnClick.AddListener([this] { ++gameClicks; });
    }

    // Asks for one ad of each kind and ticks once so that the pump can deliver them. A shown ad is
    // used up, so another show needs another load.
    void Load()
    {
        ads->LoadRewarded("rv");
        ads->LoadInterstitial("iv");
        engine.Tick();
    }

    // A screen that does not exist counts as down, just like an inactive one. ActiveInHierarchy
    // also takes inactive parents into account.
    bool ScreenUp() const
    {
        zk::GameObject* screen = UiTestDriver::Find("AdOverlay/Screen");
        return screen && screen->ActiveInHierarchy();
    }
    bool BannerUp() const
    {
        zk::GameObject* banner = UiTestDriver::Find("AdOverlay/Banner");
        return banner && banner->ActiveInHierarchy();
    }
    // A missing label reads as "?", which matches no expected text, so the test fails with a plain
    // comparison.
    std::string Countdown() const { return UiTestDriver::ReadText("AdOverlay/Screen/Countdown").value_or("?"); }
};

TEST_F(AdOverlayTest, RewardedVideoCountsDownThenRewardsAndCloses)
{
    Load();
    EXPECT_FALSE(ScreenUp());
    ads->ShowRewarded("rv");
    engine.Tick();
    ASSERT_TRUE(ScreenUp());
    EXPECT_EQ(UiTestDriver::ReadText("AdOverlay/Screen/Title"), "Advertisement");
    EXPECT_EQ(Countdown(), "Reward in 5");
    // The whole seconds left, rounded up, read a quarter and three quarters into each second.
    const char* expected[] = {"Reward in 5", "Reward in 4", "Reward in 3", "Reward in 2", "Reward in 1"};
    // Steps off the whole second, where rounding could go either way. The checks then fall at 0.25
    // and 0.75 within each second: with 4.75 and 4.25 seconds left, both read "Reward in 5".
    engine.RunFor(0.25);
    for (const char* text : expected) {
        EXPECT_EQ(Countdown(), text);
        engine.RunFor(0.5);
        EXPECT_EQ(Countdown(), text) << "half a second later";
        EXPECT_TRUE(ScreenUp());
        engine.RunFor(0.5);
    }
    // By now 5.25 seconds have run. One more tick lets the overlay follow the service after the ad
    // has ended.
    engine.Tick();
    EXPECT_FALSE(ScreenUp());
    EXPECT_EQ(seen, (std::vector<std::string>{"reward", "r-hidden"}));
}

TEST_F(AdOverlayTest, CloseButtonEndsARewardedVideoWithoutRewardAndTheGameGetsNoClick)
{
    Load();
    ads->ShowRewarded("rv");
    engine.RunFor(1.5);
    ASSERT_TRUE(UiTestDriver::Click("AdOverlay/Screen/Close")) << UiTestDriver::LastError();
    // Checked without a tick in between: the click itself closes the ad and raises the event. Only
    // the overlay's screen waits for the next frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"r-hidden"}));
    EXPECT_FALSE(ads->IsShowingAd());
    engine.Tick();
    EXPECT_FALSE(ScreenUp());
    // Together with the 1.5 seconds before the click this passes the full five, the moment at
    // which a reward still pending would arrive.
    engine.RunFor(6.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"r-hidden"})) << "no late reward";
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(AdOverlayTest, InterstitialCountsToItsOwnCloseAndCanBeClosedAtOnce)
{
    Load();
    ads->ShowInterstitial("iv");
    engine.Tick();
    ASSERT_TRUE(ScreenUp());
    EXPECT_EQ(Countdown(), "Closes in 3");
    engine.RunFor(1.0);
    EXPECT_EQ(Countdown(), "Closes in 2");
    engine.RunFor(2.0);
    engine.Tick();
    EXPECT_FALSE(ScreenUp());
    EXPECT_EQ(seen, (std::vector<std::string>{"i-hidden"}));

    // The first interstitial is used up, so a second has to be loaded and delivered before it can
    // be shown.
    ads->LoadInterstitial("iv");
    engine.Tick();
    ads->ShowInterstitial("iv");
    engine.Tick();
    // Clicked one frame after the ad came up, with almost all of its three seconds left: closing
    // does not wait for the countdown.
    ASSERT_TRUE(UiTestDriver::Click("AdOverlay/Screen/Close")) << UiTestDriver::LastError();
    EXPECT_EQ(seen, (std::vector<std::string>{"i-hidden", "i-hidden"}));
}

// Keys and steering do not reach the game under an ad; held keys count again once it closes.
TEST_F(AdOverlayTest, TheGameReadsNoKeysOrSteeringWhileAnAdIsUp)
{
    // Key state is static. It is cleared here and at the end, so that the held W does not leak
    // into or out of this test.
    zk::Input::Reset();
    Load();
    zk::Input::PressKey(zk::Key::W);
    engine.Tick();
    // Shows that W steers before the ad comes up; without this the zero direction below would
    // prove nothing.
    ASSERT_GT(zk::Input::Direction().y, 0.5f);
    ads->ShowInterstitial("iv");
    engine.Tick();
    ASSERT_TRUE(ScreenUp());
    EXPECT_EQ(zk::Input::Direction(), zk::Vec2(0.0f));
    EXPECT_FALSE(zk::Input::GetKey(zk::Key::W));
    // The press happens while the ad is up and must be hidden as well, not just keys that were
    // already down.
    zk::Input::PressKey(zk::Key::Escape);
    EXPECT_FALSE(zk::Input::GetKeyDown(zk::Key::Escape)) << "no pause behind the ad";
    zk::Input::ReleaseKey(zk::Key::Escape);
    ASSERT_TRUE(UiTestDriver::Click("AdOverlay/Screen/Close")) << UiTestDriver::LastError();
    engine.Tick();
    EXPECT_FALSE(ScreenUp());
    // W was never released, so the overlay must mask the key state rather than clear it.
    EXPECT_GT(zk::Input::Direction().y, 0.5f) << "the key still held steers again";
    zk::Input::Reset();
}

TEST_F(AdOverlayTest, WhileAnAdIsUpItIsTopmostForPresses)
{
    // Read while the button is uncovered; the raw presses later use this point without going
    // through the driver's checks.
    zk::Vec2 middle = *UiTestDriver::ScreenCenter("Game/Everywhere");
    ASSERT_TRUE(UiTestDriver::Click("Game/Everywhere")) << UiTestDriver::LastError();
    EXPECT_EQ(gameClicks, 1);

    Load();
    ads->ShowRewarded("rv");
    engine.Tick();
    // The driver refuses to click a covered object and names what covers it in LastError. The raw
    // press that follows tests the real input path as well.
    EXPECT_FALSE(UiTestDriver::Click("Game/Everywhere"));
    EXPECT_NE(UiTestDriver::LastError().find("covered by \"Screen\""), std::string::npos) << UiTestDriver::LastError();
    zk::UiInput::PointerDown(0, middle);
    zk::UiInput::PointerUp(0, middle);
    EXPECT_EQ(gameClicks, 1) << "a raw press on the panel does not reach the game";
    EXPECT_TRUE(ads->IsShowingAd()) << "nor does it close the ad";

    // Six seconds outlast the five-second video, so the screen goes away with no click on Close.
    engine.RunFor(6.0);
    ASSERT_FALSE(ScreenUp());
    EXPECT_TRUE(UiTestDriver::Click("Game/Everywhere")) << UiTestDriver::LastError();
    EXPECT_EQ(gameClicks, 2);
}

TEST_F(AdOverlayTest, BannerStripFollowsTheBanner)
{
    // A tick with no banner created must leave the strip hidden.
    engine.Tick();
    EXPECT_FALSE(BannerUp());
    ads->CreateBanner("b", zk::BannerPosition::BottomCenter);
    ads->SetBannerBackground("b", 0.0f, 0.0f, 0.0f, 1.0f);
    ads->ShowBanner("b");
    engine.Tick();
    ASSERT_TRUE(BannerUp());
    auto* strip = UiTestDriver::Find("AdOverlay/Banner")->GetComponent<zk::Image>();
    EXPECT_EQ(strip->Color, zk::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(UiTestDriver::ReadText("AdOverlay/Banner").value_or("").empty()) << "a house-ad text";

    // Along the bottom edge, the full width.
    auto* rect = UiTestDriver::Find("AdOverlay/Banner")->GetComponent<zk::RectTransform>();
    UiTestDriver::ScreenCenter("AdOverlay/Banner");
    zk::UiRect r = rect->ScreenRect();
    EXPECT_NEAR(r.Min.x, 0.0f, 0.5f);
    EXPECT_NEAR(r.Max.x, 1920.0f, 0.5f);
    EXPECT_NEAR(r.Max.y, 1080.0f, 0.5f);
    // Screen y grows downwards here, so the strip's top edge lies between 900 and 1080, which
    // makes it less than 180 units high.
    EXPECT_LT(r.Min.y, 1080.0f);
    EXPECT_GT(r.Min.y, 900.0f);
    // It leaves the game's presses alone, even over the strip.
    zk::UiInput::PointerDown(0, {960.0f, 1070.0f});
    zk::UiInput::PointerUp(0, {960.0f, 1070.0f});
    // Unlike the full-screen ad, the strip lets presses through: this one lands on the button
    // behind it.
    EXPECT_EQ(gameClicks, 1);

    ads->SetBannerBackground("b", 0.2f, 0.4f, 0.6f, 1.0f);
    engine.Tick();
    // The pointer fetched earlier is still used, so the strip must take the new colour in place
    // instead of being built again.
    EXPECT_EQ(strip->Color, zk::Vec4(0.2f, 0.4f, 0.6f, 1.0f));
    ads->HideBanner("b");
    engine.Tick();
    EXPECT_FALSE(BannerUp());
    // Hiding keeps the banner; it can be shown again without another CreateBanner.
    ads->ShowBanner("b");
    engine.Tick();
    EXPECT_TRUE(BannerUp());
}

TEST_F(AdOverlayTest, SurvivesSceneLoadsAndIsInstalledOnce)
{
    // Loading builds a fresh pump and button, while the overlay lives in the persistent scene and
    // has to survive the change.
    zk::SceneManager::Register("Next", [this](zk::Scene& s) { BuildGame(s); });
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow("Next"));
    // A second Install must hand back the overlay that is already there. The count of roots below
    // would show a duplicate object.
    zk::AdOverlay& again = zk::AdOverlay::Install(zk::SceneManager::Persistent());
    EXPECT_EQ(&again, zk::SceneManager::Persistent().FindObjectOfType<zk::AdOverlay>());
    int overlays = 0;
    // The comparison adds 1 for each root that bears the overlay's name.
    for (zk::GameObject* root : zk::SceneManager::Persistent().Roots())
        overlays += root->Name() == zk::AdOverlay::RootName;
    EXPECT_EQ(overlays, 1);

    Load();
    ads->ShowRewarded("rv");
    engine.Tick();
    EXPECT_TRUE(ScreenUp());
    EXPECT_TRUE(UiTestDriver::Click("AdOverlay/Screen/Close")) << UiTestDriver::LastError();
    EXPECT_EQ(seen, (std::vector<std::string>{"r-hidden"}));
}

} // namespace
