#pragma once
// Progress counters never wrap: sums stop at the ends of the int32 range.

#include <cstdint>
#include <limits>

namespace zarvok {

inline int32_t SaturatingAdd(int32_t a, int32_t b)
{
    int32_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

} // namespace zarvok
