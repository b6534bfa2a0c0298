#pragma once
// Long dates as the player's culture writes them ("Tuesday, March 5, 2024",
// "Dienstag, 5 März 2024", "2024年3月5日 星期二"). Text written under one
// culture still reads back after the device's culture changed: parsing tries
// the current culture, then the C culture, then every installed culture.

#include "platform/datetime/LocalDate.h"
#include "platform/datetime/TimeCulture.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk {

class LongDate {
public:
    // The culture dates are written in; the environment's unless set.
    static const TimeCulture& Culture();
    // False (and the culture unchanged) when no such locale is installed.
    static bool SetCulture(const std::string& name);
    static void UseEnvironmentCulture();

    static std::string Format(LocalDate date);
    // Nothing when no installed culture writes some date exactly as `text`.
    static std::optional<LocalDate> Parse(std::string_view text);
    static std::optional<LocalDate> ParseIn(std::string_view text, const TimeCulture& culture);
};

} // namespace zk
