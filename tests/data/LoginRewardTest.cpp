/*
 * Plays the daily login reward over a series of frozen dates. TimerUtils::DailyGift compares today
 * with the date text stored under a key and runs its callback when a new day has come; the
 * callback here moves the reward day on by one. The date sits under its own settings key, while
 * the reached day and the claimed days are in the saved record, so the tests look at both places.
 */
#include "data/FirstRunDefaults.h"
#include "data/LoginRewardModels.h"
#include "data/TimerUtils.h"
#include "DataTest.h"
#include "platform/core/Log.h"
#include "vocab/Constants.h"

namespace {

using namespace zarvok;
using zk::Clock;
using zk::LocalDate;
using zk::Settings;

class LoginRewardTest : public zktest::DataTest {
protected:
    void SetUp() override
    {
        zktest::DataTest::SetUp();
        FirstRunDefaults::LoadAndApply();
    }
    // What the login-reward popup does when the menu opens.
    static void OpenMenuOn(LocalDate date, int hour = 12)
    {
        // The date must be frozen before DailyGift asks for today. It stays frozen until the next
        // visit or Reset.
        Clock::FreezeAt(date, hour);
        TimerUtils::DailyGift(Constants::LoginRewardKey, [](const std::string& key) {
            if (key == Constants::LoginRewardKey)
                LoginRewardModels::NextDay();
        });
    }
    static int Day() { return LoginRewardModels::GetData().Day; }
    // Any reached day stays claimable until it is claimed, so on day 3 the rewards of days 1 and 2
    // can still be taken.
    static bool Claimable(int day) { return !LoginRewardModels::IsClaim(day) && Day() >= day; }
};

TEST_F(LoginRewardTest, TableAndLookups)
{
    const auto& list = LoginRewardModels::LoginRewardList();
    ASSERT_EQ(list.size(), 5u);
    // The first value is an amount of meat; the other four are zarvok ids, the ones the roster
    // marks as daily rewards.
    const int32_t values[] = {1000, 2, 4, 9, 13};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(list[i].Day, static_cast<int32_t>(i + 1));
        EXPECT_EQ(list[i].RewardType, i == 0 ? GameEnum::RewardType::Meat : GameEnum::RewardType::Dino);
        EXPECT_EQ(list[i].Value, values[i]);
    }
    EXPECT_EQ(LoginRewardModels::GetLoginRewardConfigByValue(9)->Day, 4);
    EXPECT_EQ(LoginRewardModels::GetLoginRewardConfigByValue(13)->Day, 5);
    // The lookup goes by value, not by day: 5 is a day in the table but no reward's value.
    EXPECT_EQ(LoginRewardModels::GetLoginRewardConfigByValue(5), nullptr);
}

TEST_F(LoginRewardTest, FirstMenuStartReachesDayOneAndStoresToday)
{
    OpenMenuOn({2024, 3, 5});
    EXPECT_EQ(Day(), 1);
    // The text is in the C culture that Reset sets; another culture could write the same day
    // differently.
    EXPECT_EQ(Settings::GetString("LoginReward"), "Tuesday, March 5, 2024");
    EXPECT_TRUE(Claimable(1));
    EXPECT_FALSE(Claimable(2));
    EXPECT_FALSE(LoginRewardModels::IsNotify()) << "today's reward is waiting: the badge shows";
    EXPECT_EQ(Stored(), LiveText());
}

TEST_F(LoginRewardTest, DayAdvancesOncePerCalendarDayWithAVisit)
{
    // The visits run in order on one record, so each expected day builds on the row before.
    // Calendar dates count, not elapsed hours: from 23h on March 5 to 0h on March 6 is one hour,
    // yet the day advances. A visit with the clock set back must leave March 17 stored, or the
    // return to the 17th would count again.
    struct Visit {
        LocalDate Date;
        int Hour;
        int DayAfter;
    } visits[] = {
        {{2024, 3, 5}, 9, 1},  {{2024, 3, 5}, 23, 1}, {{2024, 3, 6}, 0, 2},  {{2024, 3, 7}, 12, 3},
        {{2024, 3, 17}, 12, 4}, // ten days away still counts once
        {{2024, 3, 10}, 12, 4}, // clock set back: nothing
        {{2024, 3, 17}, 20, 4}, // the stored day itself: nothing
        {{2024, 3, 18}, 8, 5},  {{2024, 12, 31}, 12, 6}, {{2025, 1, 1}, 0, 7},
    };
    for (auto& v : visits) {
        OpenMenuOn(v.Date, v.Hour);
        EXPECT_EQ(Day(), v.DayAfter) << v.Date.Year << "-" << v.Date.Month << "-" << v.Date.Day << " " << v.Hour << "h";
    }
}

TEST_F(LoginRewardTest, ClaimsAndTheLastDay)
{
    for (int d = 5; d <= 7; ++d)
        OpenMenuOn({2024, 3, d});
    EXPECT_EQ(Day(), 3);
    for (int d = 1; d <= 3; ++d)
        EXPECT_TRUE(Claimable(d)) << d;
    EXPECT_FALSE(Claimable(4));

    LoginRewardModels::Claim(2);
    EXPECT_TRUE(LoginRewardModels::IsClaim(2));
    // Only the reward of the reached day matters here. Day 3 is still open, so claiming day 2
    // changes nothing.
    EXPECT_FALSE(LoginRewardModels::IsNotify());
    LoginRewardModels::Claim(3);
    EXPECT_TRUE(LoginRewardModels::IsNotify()) << "today's (day 3) reward is claimed";
    EXPECT_EQ(LoginRewardModels::GetData().DayOwners, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Stored(), LiveText());

    // Day 5 is the last with a reward but not yet past the table; only the step to 6 counts as the
    // maximum.
    LoginRewardModels::GetData().Day = 5;
    EXPECT_FALSE(LoginRewardModels::IsMaxDay());
    LoginRewardModels::NextDay();
    EXPECT_TRUE(LoginRewardModels::IsMaxDay());
}

TEST_F(LoginRewardTest, UnreadableStoredDateCountsAsMissing)
{
    OpenMenuOn({2024, 3, 5});
    for (const char* bad : {"not a date", "Dienstag, 5. März 2024 (unknown)", "31/31/2024"}) {
        SCOPED_TRACE(bad);
        // Read anew for each text, because every unreadable date moves the day on by one.
        const int before = Day();
        Settings::SetString("LoginReward", bad);
        zk::LogCapture log;
        // Same date as the first visit, so the advance can come only from the bad text.
        OpenMenuOn({2024, 3, 5});
        EXPECT_EQ(Day(), before + 1) << "advanced once";
        EXPECT_TRUE(log.Contains(bad));
        EXPECT_EQ(Settings::GetString("LoginReward"), "Tuesday, March 5, 2024");
        OpenMenuOn({2024, 3, 5});
        EXPECT_EQ(Day(), before + 1) << "and then today is known";
    }
}

TEST_F(LoginRewardTest, EachKeyKeepsItsOwnDate)
{
    OpenMenuOn({2024, 3, 5});
    std::vector<std::string> seen;
    auto record = [&](const std::string& key) { seen.push_back(key); };
    // Today is already stored for the login reward, yet this key has no date and fires. The second
    // call finds today's date and stays quiet.
    TimerUtils::DailyGift("other_gift", record);
    TimerUtils::DailyGift("other_gift", record);
    EXPECT_EQ(seen, (std::vector<std::string>{"other_gift"})) << "a fresh key fires once on the day";
    EXPECT_EQ(Settings::GetString("other_gift"), "Tuesday, March 5, 2024");
    EXPECT_EQ(Day(), 1);
}

} // namespace
