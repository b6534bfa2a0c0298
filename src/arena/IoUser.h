#pragma once
// One participant of an arena match: the player (id 0) or a rival.

#include <cstdint>
#include <string>

namespace zarvok {

struct IoUser {
    // 0 for the player; 1, 2, 3 ... for the rivals, in draw order.
    int32_t UserId = 0;
    std::string UserName;
    // The player's saved country code (empty while none is known), or the
    // name of the flag image drawn for a rival ("default" included).
    std::string CountryCode;
};

} // namespace zarvok
