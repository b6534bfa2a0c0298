/*
 * Checks calendar arithmetic, the settable clock, and long dates written and read in several
 * languages. The clock and the culture are static state shared between tests, so the fixture sets
 * both before a test and hands them back to the system and the environment afterwards. A test may
 * therefore freeze the clock or switch culture without undoing it, but must restore an environment
 * variable itself.
 */
#include "TestLocales.h"
#include "platform/datetime/Clock.h"
#include "platform/datetime/LongDate.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using zk::Clock;
using zk::LocalDate;
using zk::LongDate;

class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::UseSystemTime();
        LongDate::SetCulture("C");
    }
    void TearDown() override
    {
        Clock::UseSystemTime();
        LongDate::UseEnvironmentCulture();
    }
};

TEST_F(DateTimeTest, CalendarArithmetic)
{
    // The rows cross a leap day, a year end and a whole leap year, and one steps backwards.
    // January 31 plus 31 days passes the 29 days of February and ends on March 2.
    struct Case {
        LocalDate From;
        int Days;
        LocalDate To;
    } cases[] = {
        {{2024, 2, 28}, 1, {2024, 2, 29}}, {{2023, 2, 28}, 1, {2023, 3, 1}}, {{2023, 12, 31}, 1, {2024, 1, 1}},
        {{2024, 3, 1}, -1, {2024, 2, 29}}, {{2024, 1, 31}, 31, {2024, 3, 2}}, {{2000, 1, 1}, 366, {2001, 1, 1}},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.From.AddDays(c.Days), c.To) << c.From.Year << "-" << c.From.Month << "-" << c.From.Day;

    // Weekdays count from Sunday as 0, so Tuesday is 2 and Saturday is 6.
    EXPECT_EQ((LocalDate{2024, 3, 5}).Weekday(), 2) << "a Tuesday";
    EXPECT_EQ((LocalDate{2000, 1, 1}).Weekday(), 6) << "a Saturday";
    EXPECT_TRUE((LocalDate{2024, 2, 29}).IsValid());
    EXPECT_FALSE((LocalDate{2023, 2, 29}).IsValid());
    EXPECT_FALSE((LocalDate{2024, 13, 1}).IsValid());
    EXPECT_FALSE((LocalDate{2024, 4, 31}).IsValid());
    // Year outranks month and month outranks day, so December 31 comes before January 1 of the
    // next year.
    EXPECT_LT((LocalDate{2023, 12, 31}), (LocalDate{2024, 1, 1}));
    EXPECT_LT((LocalDate{2024, 1, 31}), (LocalDate{2024, 2, 1}));
}

TEST_F(DateTimeTest, FrozenClockGivesLocalDatesAndMovesOnlyByHand)
{
    Clock::FreezeAt({2024, 3, 5}, 23, 30);
    EXPECT_TRUE(Clock::IsFrozen());
    EXPECT_EQ(Clock::Today(), (LocalDate{2024, 3, 5}));
    // 23:30 plus 29 minutes is 23:59, still the 5th; 2 more give 00:01 on the 6th, and 48 hours
    // back from there is 00:01 on the 4th.
    Clock::Advance(std::chrono::minutes(29));
    EXPECT_EQ(Clock::Today(), (LocalDate{2024, 3, 5}));
    Clock::Advance(std::chrono::minutes(2));
    EXPECT_EQ(Clock::Today(), (LocalDate{2024, 3, 6})) << "local midnight starts the next day";
    Clock::Advance(std::chrono::hours(-48));
    EXPECT_EQ(Clock::Today(), (LocalDate{2024, 3, 4})) << "the date can be set back";
    Clock::UseSystemTime();
    EXPECT_FALSE(Clock::IsFrozen());
}

TEST_F(DateTimeTest, CCultureWritesAndReadsItsLongDate)
{
    EXPECT_EQ(LongDate::Format({2024, 3, 5}), "Tuesday, March 5, 2024");
    EXPECT_EQ(LongDate::Format({1999, 12, 31}), "Friday, December 31, 1999");
    for (LocalDate d : {LocalDate{2024, 2, 29}, LocalDate{2025, 1, 1}, LocalDate{2030, 10, 12}, LocalDate{1970, 1, 1}}) {
        auto back = LongDate::Parse(LongDate::Format(d));
        ASSERT_TRUE(back) << LongDate::Format(d);
        EXPECT_EQ(*back, d);
    }
}

TEST_F(DateTimeTest, TextThatNoCultureWritesDoesNotRead)
{
    // Almost right is not enough: a trailing space, a misspelt month or a day the month lacks
    // refuses the whole text.
    for (const char* bad : {"", "yesterday", "2024-03-05", "Monday, March 5, 2024" /* wrong weekday */,
                            "Tuesday, March 5, 2024 ", "Tuesday, Marsch 5, 2024", "Friday, February 30, 2024"}) {
        EXPECT_FALSE(LongDate::Parse(bad)) << bad;
    }
    EXPECT_FALSE(LongDate::Parse(std::string(10000, '7')));
}

TEST_F(DateTimeTest, DatesWrittenUnderAnotherCultureStillRead)
{
    const std::string german = zktest::EnsureTestLocale("de_DE");
    const std::string chinese = zktest::EnsureTestLocale("zh_CN");
    if (german.empty() || chinese.empty())
        GTEST_SKIP() << "localedef or the locale sources are not available";

    ASSERT_TRUE(LongDate::SetCulture(german));
    const std::string de = LongDate::Format({2024, 3, 5});
    EXPECT_EQ(de, "Dienstag, 5 März 2024");
    ASSERT_TRUE(LongDate::SetCulture(chinese));
    const std::string zh = LongDate::Format({2024, 3, 5});
    EXPECT_EQ(zh, "2024年3月5日 星期二");

    // Three texts under three readers: what can be read does not hang on the culture now set.
    for (const std::string& reader : {std::string("C"), german, chinese}) {
        SCOPED_TRACE("reading under " + reader);
        ASSERT_TRUE(LongDate::SetCulture(reader));
        for (const std::string& text : {de, zh, std::string("Tuesday, March 5, 2024")}) {
            auto d = LongDate::Parse(text);
            ASSERT_TRUE(d) << text;
            EXPECT_EQ(*d, (LocalDate{2024, 3, 5})) << text;
        }
    }
}

TEST_F(DateTimeTest, EnvironmentCultureFallsBackToC)
{
    const char* saved = std::getenv("LC_ALL");
    // Copied, since setenv may invalidate the pointer that getenv returned.
    std::string keep = saved ? saved : "";
    // LC_ALL outranks the other locale variables, so the unknown name decides the outcome whatever
    // else is set.
    setenv("LC_ALL", "xx_NOWHERE", 1);
    LongDate::UseEnvironmentCulture();
    // EXPECT carries on after a failure, so the variable is still put back below.
    EXPECT_EQ(LongDate::Format({2024, 3, 5}), "Tuesday, March 5, 2024");
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

} // namespace
