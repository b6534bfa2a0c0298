#pragma once
// Web tests of the game: a fresh engine, an in-memory settings store with
// the default save record, local services in a scratch folder, and a loop
// that ticks until the web client has answered.

#include "app/HTTPClientMain.h"
#include "data/TavSave.h"
#include "vocab/GameSave.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/store/Settings.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace zarvok::testing {

class NetScene : public ::testing::Test {
protected:
    zk::Engine engine;
    zktest::ScratchDir dir;

    void SetUp() override
    {
        ::unsetenv("ZARVOK_GEOIP_URL");
        zk::Settings::Close();
        zk::Settings::DeleteAll();
        TavSave::TavConfig = {};
        GameSave::ResetRunState();
        TavSave::LoadTavConfig();
        zk::Services::Configure(dir.Path());
    }

    void TearDown() override
    {
        zk::Services::Reset();
        zk::Settings::DeleteAll();
        TavSave::TavConfig = {};
    }

    // Ticks once (a component added last frame starts), then until no
    // request of the game's web client is outstanding (at most 10 s of real
    // time), then once more.
    void TickUntilAnswered()
    {
        engine.Tick();
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (HTTPClientMain::Exists() && HTTPClientMain::Instance().Pending() > 0 &&
               std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.Tick();
        }
        engine.Tick();
    }
};

} // namespace zarvok::testing
