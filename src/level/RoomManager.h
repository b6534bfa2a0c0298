#pragma once
// The participants of the level (the player is user 0, rivals from 1), their
// colours and the profiles of every zarvok in play.

#include "framework/SingletonGame.h"
#include "platform/core/Math.h"
#include "vocab/RoomInfo.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zarvok {

class DinoProfile;

class RoomManager : public SingletonGame<RoomManager> {
public:
    // Participants of a campaign level; in the arena, the roster size.
    int32_t MaxPlayer = 1;
    // Indexed by UserId.
    std::vector<zk::Vec4> ColorList;
    ::zarvok::RoomInfo RoomInfo;
    // Every zarvok in play, the player's first.
    std::vector<zk::Ref<DinoProfile>> DinoProfiles;

    // Builds the participant list for the current game mode.
    void LoadRoom();
    void AddUser(int32_t userId, std::string_view userName, std::string_view countryCode);
    void AddProfile(DinoProfile& profile);
    // White (logged) for an id without a colour.
    zk::Vec4 GetColor(int32_t userId) const;
    // The player; nullptr while the list is empty.
    const UserInfo* GetMineInfo() const;
    // The participants after the player, in list order.
    std::vector<UserInfo> GetRivalList() const;
};

} // namespace zarvok
