#pragma once
// A calendar date in the player's local time zone (proleptic Gregorian).

#include <compare>

namespace zk {

struct LocalDate {
    int Year = 1970;
    int Month = 1; // 1..12
    int Day = 1;   // 1..31

    auto operator<=>(const LocalDate&) const = default;

    bool IsValid() const;
    // 0 = Sunday .. 6 = Saturday.
    int Weekday() const;
    LocalDate AddDays(int days) const;
    static int DaysInMonth(int year, int month);
};

} // namespace zk
