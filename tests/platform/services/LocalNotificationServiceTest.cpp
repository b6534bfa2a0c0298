// The desktop's local notifications: the schedule a phone would keep, written
// where a test or a player can read it, and kept across starts.

#include "platform/services/LocalNotificationService.h"

#include "platform/datetime/Clock.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using zk::LocalNotificationService;

// Each test runs with the clock frozen at 09:30 on 10 March 2026, so a time such as "24 hours from
// now" can be compared exactly. TearDown gives the clock back, since it is shared by the whole
// test program.
class LocalNotificationServiceTest : public ::testing::Test {
protected:
    zktest::ScratchDir dir;
    void SetUp() override { zk::Clock::FreezeAt({2026, 3, 10}, 9, 30); }
    void TearDown() override { zk::Clock::UseSystemTime(); }

    // Parses with exceptions turned off: a missing or broken file gives a discarded value, for
    // which is_object() is false, instead of a throw in the middle of a test.
    nlohmann::json File() const
    {
        std::ifstream in(dir.Path() / LocalNotificationService::ScheduleFile);
        return nlohmann::json::parse(in, nullptr, false);
    }
    // The fire time is counted from the frozen clock, so a negative offset makes a notification
    // that is already due. The channel is fixed to "channel_id", which a test has to register
    // before it schedules.
    static zk::ScheduledNotification At(std::chrono::system_clock::duration from, const char* title = "Title")
    {
        return {title, "文字", "channel_id", zk::Clock::Now() + from};
    }
};

TEST_F(LocalNotificationServiceTest, TheScheduleIsWrittenReadableAndOutlivesTheService)
{
    {
        // The inner block destroys this service before the file is read, so the second service
        // below can know the schedule only from disk.
        LocalNotificationService service(dir.Path());
        service.RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 3});
        service.Schedule(At(24h));
    }
    const nlohmann::json file = File();
    ASSERT_TRUE(file.is_object());
    ASSERT_EQ(file["scheduled"].size(), 1u);
    EXPECT_EQ(file["scheduled"][0]["text"], "文字");
    EXPECT_EQ(file["scheduled"][0]["fire_local"], "2026-03-11 09:30") << "one day after, in local time";
    EXPECT_EQ(file["channels"][0]["importance"], 3);

    LocalNotificationService again(dir.Path());
    ASSERT_EQ(again.Pending().size(), 1u);
    EXPECT_EQ(again.Pending()[0].FireTime, zk::Clock::Now() + 24h);
    EXPECT_EQ(again.Channels().size(), 1u);
}

TEST_F(LocalNotificationServiceTest, CancellingSeparatesWhatIsOnDisplayFromWhatWaits)
{
    LocalNotificationService service(dir.Path());
    service.RegisterChannel({"channel_id", "Default Channel", "", 3});
    // One hour back is 08:30, already past and so on display; one hour ahead is 10:30 and still
    // waits. Cancelling the displayed ones must leave the second.
    service.Schedule(At(-1h, "shown"));
    service.Schedule(At(1h, "waiting"));
    service.CancelAllDisplayed();
    ASSERT_EQ(service.Pending().size(), 1u);
    EXPECT_EQ(service.Pending()[0].Title, "waiting");
    service.CancelAllScheduled();
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_TRUE(File()["scheduled"].empty());
}

TEST_F(LocalNotificationServiceTest, AChannelIsNeededAndTakesItsNotificationsWithIt)
{
    LocalNotificationService service(dir.Path());
    EXPECT_THROW(service.Schedule(At(1h)), std::runtime_error) << "no channel yet";
    service.RegisterChannel({"channel_id", "Default Channel", "", 3});
    service.Schedule(At(1h));
    service.DeleteChannel("channel_id");
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_TRUE(service.Channels().empty());
}

TEST_F(LocalNotificationServiceTest, AnUnreadableFileCountsAsAnEmptySchedule)
{
    // The temporary stream is closed at the end of this statement, so the cut-off text is on disk
    // before the service reads it.
    std::ofstream(dir.Path() / LocalNotificationService::ScheduleFile) << "{\"scheduled\": [oops";
    LocalNotificationService service(dir.Path());
    EXPECT_TRUE(service.Pending().empty());
    service.RegisterChannel({"channel_id", "Default Channel", "", 3});
    EXPECT_TRUE(File().is_object()) << "the next change writes a sound file";
}

} // namespace
