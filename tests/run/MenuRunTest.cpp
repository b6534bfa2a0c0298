// The menu opened from the command line on a fresh data folder, as a player's
// first start: the login reward reaches day 1 in the stored record, and a
// start through the splash leaves the daily reminder scheduled.

#include "data/JsonUtils.h"
#include "data/TavConfigJson.h"
#include "platform/datetime/Clock.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/store/Settings.h"
#include "run/GameRun.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

TavConfig StoredRecord(const zktest::ScratchDir& dir)
{
    EXPECT_TRUE(zk::Settings::Open(dir.Path()));
    TavConfig stored = JsonUtils::ParserDataFromJsonString<TavConfig>(zk::Settings::GetString("tavConfig"));
    zk::Settings::Close();
    return stored;
}

int RunHeadless(std::vector<std::string> args, const zktest::ScratchDir& dir)
{
    args.insert(args.end(), {"--headless", "--data-dir", dir.Path().string()});
    ParseResult parsed = ParseCommandLine(args);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error;
    const int rc = RunGame(parsed.Options);
    zk::Settings::Close();
    return rc;
}

TEST(MenuRunTest, OpeningTheMenuOnAFreshFolderReachesLoginDayOne)
{
    zktest::ScratchDir dir;
    ASSERT_EQ(RunHeadless({"--scene", "MenuScene", "--max-seconds", "3"}, dir), 0);
    const TavConfig stored = StoredRecord(dir);
    ASSERT_TRUE(stored.LoginRewardData);
    EXPECT_EQ(stored.LoginRewardData->Day, 1);
    EXPECT_TRUE(stored.LoginRewardData->DayOwners.empty());

    ASSERT_EQ(RunHeadless({"--scene", "MenuScene", "--max-seconds", "1"}, dir), 0);
    EXPECT_EQ(StoredRecord(dir).LoginRewardData->Day, 1) << "the same day again";
}

TEST(MenuRunTest, AStartThroughTheSplashSchedulesTheReminderAndOpensTheMenu)
{
    zktest::ScratchDir dir;
    ASSERT_EQ(RunHeadless({"--scene", "SplashScene", "--max-seconds", "3.5"}, dir), 0);
    zk::LocalNotificationService device(dir.Path());
    ASSERT_EQ(device.Pending().size(), 1u);
    const auto ahead = device.Pending()[0].FireTime - zk::Clock::Now();
    EXPECT_GT(ahead, std::chrono::hours(23));
    EXPECT_LE(ahead, std::chrono::hours(24));
    EXPECT_EQ(StoredRecord(dir).LoginRewardData->Day, 1) << "the menu came after the splash";
}

} // namespace
} // namespace zarvok
