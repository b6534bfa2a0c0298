#pragma once
// A participant of a level or match.

#include <cstdint>
#include <string>

namespace zarvok {

struct UserInfo {
    // 0 is always the player, 1 and up the rivals.
    int32_t UserId = 0;
    std::string UserName;
    // Empty in the campaign; a country code in the arena.
    std::string CountryCode;
};

} // namespace zarvok
