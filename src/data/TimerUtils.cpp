/*
 * Compares the date stored under the key with today and returns early if it is today or later;
 * otherwise it runs the callback and stores the new date.
 */
#include "data/TimerUtils.h"

#include "platform/core/Log.h"
#include "platform/datetime/Clock.h"
#include "platform/datetime/LongDate.h"
#include "platform/store/Settings.h"

namespace zarvok {

void TimerUtils::DailyGift(const std::string& key, const std::function<void(const std::string&)>& nextDayCallback)
{
    const zk::LocalDate today = zk::Clock::Today();
    const std::string stored = zk::Settings::GetString(key);
    if (!stored.empty()) {
        std::optional<zk::LocalDate> last = zk::LongDate::Parse(stored);
        if (last && !(today > *last))
            return;
        if (!last)
            zk::Log::Warning("TimerUtils: the date under \"" + key + "\" (\"" + stored +
                             "\") cannot be read; it counts as missing");
    }
    // The date is written after the callback, so a callback that throws leaves the day open for
    // another try. A missing callback still uses up the day.
    if (nextDayCallback)
        nextDayCallback(key);
    zk::Settings::SetString(key, zk::LongDate::Format(today));
}

} // namespace zarvok
