#pragma once
// Wall-clock time for calendar logic (daily rewards, notifications). Tests
// freeze it at a chosen local date and move it on by hand; the game reads the
// system clock. Frame timing never uses this: see Time.

#include "platform/datetime/LocalDate.h"

#include <chrono>

namespace zk {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // The local calendar date of Now().
    static LocalDate Today();

    static LocalDate LocalDateOf(TimePoint time);
    // The instant of hour:minute on `date` in the local time zone.
    static TimePoint LocalTimeOf(LocalDate date, int hour = 12, int minute = 0);

    static void Freeze(TimePoint time);
    static void FreezeAt(LocalDate date, int hour = 12, int minute = 0) { Freeze(LocalTimeOf(date, hour, minute)); }
    // Moves a frozen clock on; does nothing to the system clock.
    static void Advance(std::chrono::seconds by);
    static void UseSystemTime();
    static bool IsFrozen();
};

} // namespace zk
