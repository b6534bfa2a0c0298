#include "data/StringUtils.h"

#include <cstdio>

namespace zarvok {

std::string StringUtils::ConvertSecondTo_M_S(int32_t second)
{
    // Timers that count down can land a frame below zero.
    if (second < 0)
        second = 0;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    return text;
}

} // namespace zarvok
