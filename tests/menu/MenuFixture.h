#pragma once
// The game's real menu scene on a fresh player (the splash's first-run
// defaults), with a local ad service that fills every request (a rewarded
// video lasts 2 s), a device service that records what it is asked, the
// local clock frozen on a chosen date, and dummy loading and game scenes.
// Screens are driven through the UI by path, as a player's taps.

#include "app/AdsTestSupport.h"

#include "app/CloudExecute.h"
#include "common/sound/SoundManager.h"
#include "data/FirstRunDefaults.h"
#include "data/GameModels.h"
#include "data/TavSave.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/datetime/Clock.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/services/Services.h"
#include "platform/services/SystemService.h"
#include "platform/store/Settings.h"
#include "platform/ui/UiTestDriver.h"
#include "scenes/flow/MenuSceneBuilder.h"
#include "scenes/flow/MenuScreens.h"
#include "support/ScratchDir.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "vocab/SettingKeys.h"
#include "support/GameTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zarvok::test {

// Records what the game asks of the device; answers as `ok` says.
class RecordingSystem : public zk::SystemService {
public:
    std::vector<std::string> Opened;
    std::vector<std::string> Copied;
    int Vibrations = 0;
    bool Ok = true;

    bool OpenUrl(const std::string& url) override
    {
        if (!IsWebUrl(url))
            return false;
        Opened.push_back(url);
        return Ok;
    }
    bool SetClipboardText(const std::string& text) override
    {
        Copied.push_back(text);
        return Ok;
    }
    bool Vibrate(float) override
    {
        ++Vibrations;
        return Ok;
    }
};

class MenuFixture : public ::testing::Test {
protected:
    static constexpr double RewardedSeconds = 2.0;

    zk::Engine engine;
    zktest::ScratchDir dir;
    std::vector<std::string> adsShown;
    zk::LocalAdService* ads = nullptr;
    RecordingSystem* device = nullptr;
    std::vector<std::string> loaded; // loading and game scenes opened
    const zk::LocalDate Today{2026, 3, 10};

    void SetUp() override
    {
        zk::Settings::Close();
        zktest::UseChineseTexts();
        zk::Settings::DeleteAll();
        zk::Input::Reset();
        GameSave::ResetRunState();
        CloudExecute::isCloudInitialized = false;
        TavSave::TavConfig = {};
        zk::Services::Configure(dir.Path());
        ads = &testing::InstallLocalAds(adsShown, RewardedSeconds, 1.0);
        auto system = std::make_unique<RecordingSystem>();
        device = system.get();
        zk::Services::SetSystem(std::move(system));
        zk::Clock::FreezeAt(Today);
        FirstRunDefaults::LoadAndApply();
        // Most screens are seen after the first visit's hand.
        zk::Settings::SetInt(SettingKeys::HandTutorialPlay, 1);
        zk::Resources::Clear();
        SoundManager::RegisterSoundPoolTemplate();
        RegisterMenuScene();
        for (const char* name : {Constants::LoadingScene, Constants::GameScene})
            zk::SceneManager::Register(name, [this, name](zk::Scene&) { loaded.push_back(name); });
    }

    void TearDown() override
    {
        zk::Time::SetTimeScale(1.0f);
        zk::Clock::UseSystemTime();
        zk::Input::Reset();
        GameSave::ResetRunState();
        CloudExecute::isCloudInitialized = false;
        zk::Services::Reset();
        zk::Settings::DeleteAll();
        zk::Resources::Clear();
    }

    // Opens the menu and waits out its opening fade.
    void OpenMenu()
    {
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::MenuScene));
        engine.RunFor(1.2f);
    }

    // A tap on the object at `path`, then time for the screen to answer
    // (popups grow in over 0.2 s, the lab slides up over 0.3 s).
    bool Tap(const std::string& path, float settle = 0.4f)
    {
        const bool ok = zk::UiTestDriver::Click(path);
        EXPECT_TRUE(ok) << path << ": " << zk::UiTestDriver::LastError();
        engine.RunFor(settle);
        return ok;
    }

    static std::string Text(const std::string& path) { return zk::UiTestDriver::ReadText(path).value_or("?"); }

    static bool Shown(const std::string& path)
    {
        zk::GameObject* o = zk::UiTestDriver::Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->ActiveInHierarchy();
    }

    static int Meat() { return GameModels::GetGameData().Meat; }
    static void SetMeat(int meat) { GameModels::GetGameData().Meat = meat; }
};

} // namespace zarvok::test
