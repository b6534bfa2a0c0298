#pragma once
// A scene holding the advertising, cloud and attribution components on local
// services writing into a scratch folder.

#include "app/AdsManager.h"
#include "app/AttributionManager.h"
#include "app/CloudExecute.h"
#include "level/GameSave.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalAttributionService.h"
#include "platform/services/LocalCloudService.h"
#include "platform/services/Services.h"
#include "platform/store/Settings.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zarvok::testing {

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
        auto a = std::make_unique<zk::LocalAdService>();
        a->SetDurations(2.0, 1.0);
        ads = a.get();
        zk::Services::SetAds(std::move(a));
        auto c = std::make_unique<zk::LocalCloudService>(dir.Path(), cloudEnabled);
        cloud = c.get();
        zk::Services::SetCloud(std::move(c));
        ads->InterstitialDisplayed.AddListener([this](const std::string&) { displayed.push_back("i"); });
        ads->RewardedDisplayed.AddListener([this](const std::string&) { displayed.push_back("r"); });
    }

    void WriteRemote(const std::string& json)
    {
        std::ofstream(dir / zk::LocalCloudService::RemoteConfigFile, std::ios::binary) << json;
    }

    // The scene content: cloud first, then attribution, then the ad manager.
    void BuildScene()
    {
        auto& scene = zk::SceneManager::Active();
        scene.CreateObject("Cloud").AddComponent<CloudExecute>();
        scene.CreateObject("Attribution").AddComponent<AttributionManager>();
        manager = &scene.CreateObject("Ads").AddComponent<AdsManager>();
        manager->AdRewardId = "reward-unit";
        manager->AdInterId = "inter-unit";
        manager->AdBannerId = "banner-unit";
        engine.Ticks(3); // start-up, initialisation, first loads
    }

    std::vector<nlohmann::json> Lines(const char* file) const
    {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / file);
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }

    std::vector<std::string> Names(const char* file) const
    {
        std::vector<std::string> out;
        for (auto& l : Lines(file))
            out.push_back(l["event"]);
        return out;
    }

    std::vector<std::string> Analytics() const { return Names(zk::LocalCloudService::AnalyticsFile); }
    std::vector<std::string> Attribution() const { return Names(zk::LocalAttributionService::LogFile); }
};

} // namespace zarvok::testing
