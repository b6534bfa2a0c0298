// Game-services sign-in on a desktop: the callback runs once the player is
// signed in, and the sign-in is written to the service's log.

#include "app/GPSManager.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/LocalGameService.h"
#include "platform/services/Services.h"
#include "support/JsonLines.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace zarvok {
namespace {

// A platform that refuses to sign the player in.
class Refusing : public zk::GameService {
public:
    void Authenticate(std::function<void(bool)> done) override { done(false); }
    bool IsAuthenticated() const override { return false; }
};

class GPSManagerTest : public ::testing::Test {
protected:
    zk::Engine engine;
    zktest::ScratchDir dir;
    void SetUp() override
    {
        zk::Services::Configure(dir.Path());
        zk::SceneManager::Register("Splash", [](zk::Scene&) {});
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow("Splash"));
    }
    void TearDown() override { zk::Services::Reset(); }
};

TEST_F(GPSManagerTest, ASignedInPlayerGetsTheCallbackAndTheLogSaysSo)
{
    int calls = 0;
    GPSManager::Instance().Authenticate([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(GPSManager::Instance().IsAuthenticate);
    EXPECT_EQ(zktest::ReadJsonEvents(dir.Path() / zk::LocalGameService::LogFile),
              std::vector<std::string>{"sign_in"});
}

TEST_F(GPSManagerTest, ARefusedSignInCallsNothing)
{
    zk::Services::SetGames(std::make_unique<Refusing>());
    int calls = 0;
    GPSManager::Instance().Authenticate([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(GPSManager::Instance().IsAuthenticate);
}

} // namespace
} // namespace zarvok
