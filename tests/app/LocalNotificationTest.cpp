// The daily reminder: one pending at a time, due a day after the latest
// start, none once the login-reward ladder is done, and a failing service
// that costs the player nothing but a log line.

#include "app/LocalNotification.h"

#include "data/LoginRewardModels.h"
#include "data/TavSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/datetime/Clock.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/Services.h"
#include "platform/store/Settings.h"
#include "support/ScratchDir.h"
#include "support/GameTexts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace zarvok {
namespace {

using namespace std::chrono_literals;

// A device without notification support.
class NoNotifications : public zk::NotificationService {
public:
    // The only method that throws. The others do nothing, so the logged message can only come from
    // this call.
    void CancelAllDisplayed() override { throw std::runtime_error("notifications are not supported"); }
    void CancelAllScheduled() override {}
    void DeleteChannel(const std::string&) override {}
    void RegisterChannel(const zk::NotificationChannel&) override {}
    void Schedule(const zk::ScheduledNotification&) override {}
};

// Each test starts from empty settings, a scratch folder for the services and a clock that stands
// still at 08:00.
class LocalNotificationTest : public ::testing::Test {
protected:
    zk::Engine engine;
    zktest::ScratchDir dir;
    zk::LogCapture log;

    void SetUp() override
    {
        zk::Settings::Close();
        zktest::UseChineseTexts();
        zk::Settings::DeleteAll();
        TavSave::TavConfig = {};
        zk::Services::Configure(dir.Path());
        // With the clock frozen, the due time can be compared exactly instead of within a
        // tolerance.
        zk::Clock::FreezeAt({2026, 3, 10}, 8, 0);
        zk::SceneManager::Register("Splash", [](zk::Scene&) {});
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow("Splash"));
    }
    void TearDown() override
    {
        // The clock is shared by the whole process, so a frozen one would leak into the tests that
        // run next.
        zk::Clock::UseSystemTime();
        zk::Services::Reset();
        zk::Settings::DeleteAll();
    }
    // What the device holds now, read back as the next start would.
    std::vector<zk::ScheduledNotification> Pending() const
    {
        // A second service built on the same folder can see only what the first one stored there,
        // so a reminder kept merely in memory would not show up.
        return zk::LocalNotificationService(dir.Path()).Pending();
    }
};

// The first start at 08:00 plans a reminder for 08:00 the next day. The second, at 08:40, must
// replace it with one for 08:40, so a list of two means that the cancelling was lost.
TEST_F(LocalNotificationTest, TwoStartsLeaveOneReminderDueADayAfterTheSecond)
{
    LocalNotification::Instance().Init();
    zk::Clock::Advance(std::chrono::duration_cast<std::chrono::seconds>(40min));
    LocalNotification::Instance().Init();
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    // Now() is still the moment of the second start, since only Advance moves the clock.
    EXPECT_EQ(pending[0].FireTime, zk::Clock::Now() + 24h);
    EXPECT_EQ(pending[0].Title, "Zarvok - Tolva Tolvar");
    EXPECT_EQ(pending[0].Text, "每天玩游戏获得1个免费怪物");
    EXPECT_EQ(pending[0].ChannelId, "channel_id");
    const auto channels = zk::LocalNotificationService(dir.Path()).Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].Name, "Default Channel");
    EXPECT_EQ(channels[0].Description, "Generic notifications");
    EXPECT_EQ(channels[0].Importance, 3);
}

TEST_F(LocalNotificationTest, RemindersStopWithTheLastLoginDay)
{
    LoginRewardModels::GetData().Day = 5;
    LocalNotification::Instance().Init();
    EXPECT_EQ(Pending().size(), 1u) << "day 5 is still to be claimed";
    // The reminder of the first Init is still pending here. The second Init therefore has to
    // cancel it and not merely skip planning a new one.
    LoginRewardModels::GetData().Day = 6;
    LocalNotification::Instance().Init();
    EXPECT_TRUE(Pending().empty()) << "the earlier reminder is cancelled too";
}

// Init must catch the exception itself: one that escaped would fail the test before the log is
// read.
TEST_F(LocalNotificationTest, ADeviceWithoutNotificationsOnlyLogs)
{
    // Replaces the notification service that SetUp configured, so it has to come before Init.
    zk::Services::SetNotifications(std::make_unique<NoNotifications>());
    LocalNotification::Instance().Init();
    EXPECT_TRUE(log.Contains("Notification: notifications are not supported"));
}

} // namespace
} // namespace zarvok
