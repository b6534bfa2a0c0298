#include "run/CareerCalendar.h"

#include "platform/core/Log.h"
#include "platform/datetime/Clock.h"
#include "platform/datetime/LongDate.h"
#include "platform/store/Settings.h"
#include "run/LevelRun.h"
#include "vocab/Constants.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace zarvok {
namespace {

// A fresh career's first day: any fixed date does, the same for every run.
constexpr zk::LocalDate FirstDay{2027, 3, 1};

} // namespace

zk::LocalDate CareerCalendar::Open()
{
    zk::LocalDate day = FirstDay;
    if (auto last = zk::LongDate::Parse(zk::Settings::GetString(Constants::LoginRewardKey)))
        day = std::max(day, last->AddDays(1));
    zk::Clock::FreezeAt(day);
    return day;
}

std::string CareerCalendar::TodayText()
{
    const zk::LocalDate d = zk::Clock::Today();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year % 10000, d.Month % 100, d.Day % 100);
    return text;
}

// A day passes every DaysPerLevel campaign attempts ended (won, lost or
// abandoned), before the menu that follows them opens (the login reward
// advances when it opens).
void CareerCalendar::Update()
{
    LevelRun* run = Run.Get();
    if (!run)
        return;
    const int ended = run->CampaignEnded();
    for (; _endedSeen < ended; ++_endedSeen) {
        if ((_endedSeen + 1) % DaysPerLevel != 0)
            continue;
        zk::Clock::Advance(std::chrono::hours(24));
        ++_days;
        run->CareerDay = _days;
        zk::Log::Info("career: day " + std::to_string(_days) + ", " + TodayText());
    }
}

} // namespace zarvok
