#pragma once
// The level's scene of LevelFixture with the game's real popup screens on
// top, the cloud and attribution components, an ad manager on a local ad
// service (every ad loads; a rewarded video lasts 2 s, an interstitial 1 s),
// and dummy menu and loading scenes.

#include "level/LevelFixture.h"

#include "app/AdsTestSupport.h"
#include "support/JsonLines.h"

#include "app/AdsManager.h"
#include "app/AttributionManager.h"
#include "app/CloudExecute.h"
#include "data/GameModels.h"
#include "level/PopupLose.h"
#include "level/PopupMission.h"
#include "level/PopupPause.h"
#include "level/PopupRevive.h"
#include "level/PopupWin.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalCloudService.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestDriver.h"
#include "scenes/game/ResultScreens.h"
#include "vocab/Constants.h"
#include "vocab/SettingKeys.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

namespace zarvok::test {

class ScreensFixture : public LevelFixture {
protected:
    static constexpr double RewardedSeconds = 2.0;
    static constexpr double InterSeconds = 1.0;

    zk::LocalAdService* ads = nullptr;
    std::vector<std::string> adsShown; // "i" or "r" per ad put on screen

    void SetUp() override
    {
        LevelFixture::SetUp();
        CloudExecute::isCloudInitialized = false;
        for (int n : {5, 7, 59, 60})
            RegisterLevel("Level_" + std::to_string(n));
        zk::SceneManager::Register("GameScene", [this](zk::Scene& s) {
            BuildGameScene(s);
            testing::BuildAdsObjects(s);
            BuildResultScreens(s);
        });
        zk::SceneManager::Register(Constants::MenuScene, [](zk::Scene&) {});
        zk::SceneManager::Register(Constants::LoadingScene, [](zk::Scene&) {});
        InstallAds(zk::AdFill::Ready, RewardedSeconds);
    }

    void TearDown() override
    {
        CloudExecute::isCloudInitialized = false;
        LevelFixture::TearDown();
    }

    void InstallAds(zk::AdFill fill, double rewardedSeconds)
    {
        ads = &testing::InstallLocalAds(adsShown, rewardedSeconds, InterSeconds, fill);
    }

    // The level `n` loaded, its ads ready, and the mission screen closed by its button.
    void Play(int n)
    {
        GameSave::SetCurrentLevel(n);
        LoadGame();
        ASSERT_FALSE(gm().IsSetupFailed()) << gm().SetupErrors().front();
        engine.Ticks(3);
        if (PopupMission::Instance().IsShown()) {
            ASSERT_TRUE(Click("PopupMission/PanelMain/ButtonClose"));
        }
        ASSERT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
    }

    static std::string Path(const std::string& rest) { return std::string(PopupCanvasName) + "/" + rest; }

    static bool Click(const std::string& rest)
    {
        const bool ok = zk::UiTestDriver::Click(Path(rest));
        EXPECT_TRUE(ok) << rest << ": " << zk::UiTestDriver::LastError();
        return ok;
    }

    static std::string Text(const std::string& rest) { return zk::UiTestDriver::ReadText(Path(rest)).value_or("?"); }

    static bool Shown(const std::string& rest)
    {
        zk::GameObject* o = zk::UiTestDriver::Find(Path(rest));
        EXPECT_NE(o, nullptr) << rest;
        return o && o->ActiveInHierarchy();
    }

    // The meat saved in the settings store now, read back from its text.
    static int StoredMeat()
    {
        auto record = nlohmann::json::parse(zk::Settings::GetString(SettingKeys::TavConfig), nullptr, false);
        if (!record.is_object() || !record.contains("GameData"))
            return -1;
        return record["GameData"].value("Meat", -1);
    }

    std::vector<std::string> AnalyticsEvents() const
    {
        return zktest::ReadJsonEvents(dataDir.Path() / zk::LocalCloudService::AnalyticsFile);
    }

    bool HudShown() const { return hud->ActiveSelf(); }
    static bool BombsPaused() { return LevelSpawnAtomBomb::Instance().IsPaused(); }
};

} // namespace zarvok::test
