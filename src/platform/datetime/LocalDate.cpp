/*
 * Calendar arithmetic done by std::chrono: each method turns the plain ints into a chrono date or
 * day count and reads the answer back as ints.
 */
#include "platform/datetime/LocalDate.h"

#include <chrono>

namespace zk {

namespace {

std::chrono::year_month_day ToYmd(const LocalDate& d)
{
    return std::chrono::year{d.Year} / std::chrono::month{static_cast<unsigned>(d.Month)} /
           std::chrono::day{static_cast<unsigned>(d.Day)};
}

} // namespace

bool LocalDate::IsValid() const
{
    // The ranges are tested before the conversion because chrono keeps month and day in a byte,
    // where a Month of 257 could pass as 1.
    return Month >= 1 && Month <= 12 && Day >= 1 && Day <= 31 && ToYmd(*this).ok();
}

int LocalDate::Weekday() const
{
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{ToYmd(*this)}}.c_encoding());
}

LocalDate LocalDate::AddDays(int days) const
{
    // Going through a day count carries over month and year ends: 2024-02-28 plus 2 gives
    // 2024-03-01.
    std::chrono::year_month_day ymd{std::chrono::sys_days{ToYmd(*this)} + std::chrono::days{days}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int LocalDate::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    auto last = std::chrono::year_month_day_last{std::chrono::year{year} /
                                                 std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

} // namespace zk
