/*
 * Gives the current time and converts between time points and local calendar dates. While a frozen
 * time is set, Now and therefore Today answer from it, and it moves only through Advance or
 * another Freeze.
 */
#include "platform/datetime/Clock.h"

#include <ctime>
#include <optional>

namespace zk {

namespace {

std::optional<Clock::TimePoint> g_frozen;

} // namespace

Clock::TimePoint Clock::Now()
{
    return g_frozen ? *g_frozen : std::chrono::system_clock::now();
}

LocalDate Clock::Today()
{
    return LocalDateOf(Now());
}

LocalDate Clock::LocalDateOf(TimePoint time)
{
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

Clock::TimePoint Clock::LocalTimeOf(LocalDate date, int hour, int minute)
{
    std::tm tm{};
    tm.tm_year = date.Year - 1900;
    tm.tm_mon = date.Month - 1;
    tm.tm_mday = date.Day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1; // let the zone rules decide
    // mktime normalises out-of-range fields: 32 January becomes 1 February, and hour 24 the next
    // midnight.
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

void Clock::Freeze(TimePoint time)
{
    g_frozen = time;
}

void Clock::Advance(std::chrono::seconds by)
{
    // Without a frozen time this does nothing; the system clock is never shifted.
    if (g_frozen)
        *g_frozen += by;
}

void Clock::UseSystemTime()
{
    g_frozen.reset();
}

bool Clock::IsFrozen()
{
    return g_frozen.has_value();
}

} // namespace zk
