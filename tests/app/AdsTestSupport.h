#pragma once
// A scene holding the advertising, cloud and attribution components on local
// services writing into a scratch folder.

#include "app/AdsManager.h"
#include "app/AttributionManager.h"
#include "app/CloudExecute.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalAttributionService.h"
#include "platform/services/LocalCloudService.h"
#include "platform/services/Services.h"
#include "platform/store/Settings.h"
#include "support/JsonLines.h"
#include "support/ScratchDir.h"
#include "vocab/GameSave.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zarvok::testing {

// A local ad service (filling every request with `fill`) installed as the
// game's; each ad put on screen appends "i" or "r" to `shown`.
inline zk::LocalAdService& InstallLocalAds(std::vector<std::string>& shown, double rewardedSeconds, double interSeconds,
                                           zk::AdFill fill = zk::AdFill::Ready)
{
    auto service = std::make_unique<zk::LocalAdService>(fill);
    service->SetDurations(rewardedSeconds, interSeconds);
    zk::LocalAdService& ads = *service;
    ads.InterstitialDisplayed.AddListener([&shown](const std::string&) { shown.push_back("i"); });
    ads.RewardedDisplayed.AddListener([&shown](const std::string&) { shown.push_back("r"); });
    zk::Services::SetAds(std::move(service));
    return ads;
}

// The game's cloud, attribution and ad objects, in that order, the ad manager
// on the test ad units.
inline AdsManager& BuildAdsObjects(zk::Scene& scene)
{
    scene.CreateObject("Cloud").AddComponent<CloudExecute>();
    scene.CreateObject("Attribution").AddComponent<AttributionManager>();
    auto& manager = scene.CreateObject("Ads").AddComponent<AdsManager>();
    manager.AdRewardId = "reward-unit";
    manager.AdInterId = "inter-unit";
    manager.AdBannerId = "banner-unit";
    return manager;
}

class ServicesScene : public ::testing::Test {
protected:
    zk::Engine engine;
    zktest::ScratchDir dir;
    zk::LocalAdService* ads = nullptr;
    zk::LocalCloudService* cloud = nullptr;
    AdsManager* manager = nullptr;
    std::vector<std::string> displayed; // "i" or "r" per ad put on screen

    void SetUp() override
    {
        zk::Settings::Close();
        zk::Settings::DeleteAll();
        GameSave::ResetRunState();
        GameSave::SetCurrentLevel(7);
        CloudExecute::isCloudInitialized = false;
        zk::Services::Configure(dir.Path());
        Install(true);
    }

    void TearDown() override
    {
        zk::Services::Reset();
        CloudExecute::isCloudInitialized = false;
        zk::Settings::DeleteAll();
    }

    void Install(bool cloudEnabled)
    {
        ads = &InstallLocalAds(displayed, 2.0, 1.0);
        auto c = std::make_unique<zk::LocalCloudService>(dir.Path(), cloudEnabled);
        cloud = c.get();
        zk::Services::SetCloud(std::move(c));
    }

    void WriteRemote(const std::string& json)
    {
        std::ofstream(dir / zk::LocalCloudService::RemoteConfigFile, std::ios::binary) << json;
    }

    // The scene content: cloud first, then attribution, then the ad manager.
    void BuildScene()
    {
        manager = &BuildAdsObjects(zk::SceneManager::Active());
        engine.Ticks(3); // start-up, initialisation, first loads
    }

    std::vector<nlohmann::json> Lines(const char* file) const { return zktest::ReadJsonLines(dir / file); }

    std::vector<std::string> Names(const char* file) const { return zktest::ReadJsonEvents(dir / file); }

    std::vector<std::string> Analytics() const { return Names(zk::LocalCloudService::AnalyticsFile); }
    std::vector<std::string> Attribution() const { return Names(zk::LocalAttributionService::LogFile); }
};

} // namespace zarvok::testing
