#pragma once
// One participant of an arena match: the player (id 0) or a rival.

#include "platform/text/Strings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zarvok {

struct IoUser {
    // 0 for the player; 1, 2, 3 ... for the rivals, in draw order.
    int32_t UserId = 0;
    std::string UserName;
    // The player's saved country code (empty while none is known), or the
    // name of the flag image drawn for a rival ("default" included).
    std::string CountryCode;
};

// A name as the arena's screens show it: a player who never set one (the
// first-run name is blank) reads "You" (in the language in use) rather than an empty row.
inline std::string ShownName(std::string_view name, bool isPlayer)
{
    if (isPlayer && name.find_first_not_of(" \t") == std::string_view::npos)
        return zk::Tr("arena.you");
    return std::string(name);
}

} // namespace zarvok
