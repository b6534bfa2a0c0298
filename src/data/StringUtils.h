#pragma once

#include <cstdint>
#include <string>

namespace zarvok {

class StringUtils {
public:
    StringUtils() = delete;

    // "mm:ss" of the minutes and seconds in `second`; whole hours are dropped
    // (3725 gives "02:05"). A count below zero shows "00:00".
    static std::string ConvertSecondTo_M_S(int32_t second);
};

} // namespace zarvok
