#pragma once
// Once-per-calendar-day triggers, remembered in the settings store.

#include <functional>
#include <string>

namespace zarvok {

class TimerUtils {
public:
    TimerUtils() = delete;

    // Calls `nextDayCallback(key)` and stores today's local date under `key`
    // (long date of the player's culture) when nothing readable is stored
    // there yet or today is later than the stored date. A stored date from a
    // later day (the clock was set back) waits until that day has passed.
    static void DailyGift(const std::string& key, const std::function<void(const std::string&)>& nextDayCallback);
};

} // namespace zarvok
