#pragma once
// Values the remote configuration may change, with the game's defaults.

#include <cstdint>

namespace zarvok {

struct RemoteData {
    // Least number of seconds between two interstitials.
    int32_t TimeShowInter = 25;
};

} // namespace zarvok
