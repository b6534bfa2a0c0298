// An ad and the banner on screen cost no heap once the overlay's objects
// exist, between two changes of the countdown's number.

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalCloudService.h"
#include "platform/services/Services.h"
#include "support/CountingAllocator.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class Pump : public zk::Component {
protected:
    void Update() override
    {
        zk::Services::Ads().Update();
        zk::Services::Cloud().Update();
    }
};

TEST(AdOverlayAllocationTest, AnAdAndTheBannerOnScreenDoNotAllocateBetweenSeconds)
{
    zk::Engine engine;
    zktest::ScratchDir dir;
    zk::Services::Configure(dir.Path());
    auto service = std::make_unique<zk::LocalAdService>();
    service->SetDurations(30.0, 3.0);
    zk::LocalAdService& ads = *service;
    zk::Services::SetAds(std::move(service));
    zk::AdOverlay::Install(zk::SceneManager::Persistent());
    zk::SceneManager::Active().CreateObject("Pump").AddComponent<Pump>();
    ads.CreateBanner("b", zk::BannerPosition::BottomCenter);
    ads.ShowBanner("b");
    ads.LoadRewarded("rv");
    engine.Tick();
    ads.ShowRewarded("rv");
    engine.Ticks(3);
    // Just past a change of the countdown's number, then most of a second without one.
    while (std::fmod(ads.SecondsLeft(), 1.0) < 0.9)
        engine.Tick();
    engine.Tick();
    ASSERT_TRUE(ads.IsShowingAd());
    uint64_t before = zk::testing::AllocationCount();
    engine.Ticks(45);
    EXPECT_EQ(zk::testing::AllocationCount() - before, 0u);
    zk::Services::Reset();
}

} // namespace
