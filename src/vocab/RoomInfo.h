#pragma once
// The participants of a level, in participant order (the player first).

#include "vocab/UserInfo.h"

#include <cstdint>
#include <vector>

namespace zarvok {

struct RoomInfo {
    // Never filled by the game; RoomManager::MaxPlayer is the count in use.
    int32_t MaxPlayer = 0;
    std::vector<UserInfo> UserList;
};

} // namespace zarvok
