/*
 * LoadRoom rebuilds the participant list from the saved player name or the arena roster, and the
 * lookups then read that list. Profiles are registered separately through AddProfile and are
 * dropped by LoadRoom, so they must be added after it. At program start a colour lookup is also
 * handed to the rival markers, which lets them ask for colours without knowing this class.
 */
#include "level/RoomManager.h"

#include "data/GameModels.h"
#include "level/LevelHooks.h"
#include "platform/core/Log.h"
#include "platform/render/Color.h"
#include "rival/DinoRivalWayPoint.h"
#include "vocab/GameSave.h"
#include "zarvok/DinoProfile.h"

namespace zarvok {

namespace {
// Never makes a room manager: a scene without one has no colours yet.
bool ColorOf(int32_t userId, zk::Vec4& out)
{
    if (!RoomManager::Exists())
        return false;
    out = RoomManager::Instance().GetColor(userId);
    return true;
}

// Set before any scene exists, so every rival's marker finds its colour.
[[maybe_unused]] const bool ColorsSet = (DinoRivalWayPoint::ColorOf = &ColorOf, true);
} // namespace

void RoomManager::LoadRoom()
{
    DinoProfiles.clear();
    // The type needs its full qualification because the member of the same name hides it inside
    // the class.
    RoomInfo = ::zarvok::RoomInfo{};
    switch (GameSave::GameMode) {
    case GameEnum::GameMode::Campaign: {
        const GameData& data = GameModels::GetGameData();
        AddUser(0, data.UserName.value_or(std::string{}), {});
        // The player takes id 0, so MaxPlayer counts him too: 4 gives rivals 1, 2 and 3, and the
        // default 1 gives none.
        for (int32_t id = 1; id < MaxPlayer; ++id)
            AddUser(id, "Rival", {});
        break;
    }
    case GameEnum::GameMode::MultiPlayer:
        if (!LevelHooks::ArenaRoster) {
            zk::Log::Error("RoomManager: no arena roster; the match has no participants");
            // The list stays empty and MaxPlayer keeps its old value, so GetMineInfo returns
            // nullptr.
            break;
        }
        for (const UserInfo& u : LevelHooks::ArenaRoster->Users())
            AddUser(u.UserId, u.UserName, u.CountryCode);
        MaxPlayer = static_cast<int32_t>(RoomInfo.UserList.size());
        break;
    }
}

void RoomManager::AddUser(int32_t userId, std::string_view userName, std::string_view countryCode)
{
    RoomInfo.UserList.push_back(UserInfo{userId, std::string(userName), std::string(countryCode)});
}

void RoomManager::AddProfile(DinoProfile& profile) { DinoProfiles.emplace_back(profile); }

zk::Vec4 RoomManager::GetColor(int32_t userId) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (userId >= 0 && static_cast<size_t>(userId) < ColorList.size())
        return ColorList[static_cast<size_t>(userId)];
    return zk::White;
}

const UserInfo* RoomManager::GetMineInfo() const
{
    // Takes the first entry whatever its id, so the player must be added first. The pointer goes
    // into the vector: a later AddUser or LoadRoom can leave it dangling.
    return RoomInfo.UserList.empty() ? nullptr : &RoomInfo.UserList.front();
}

std::vector<UserInfo> RoomManager::GetRivalList() const
{
    std::vector<UserInfo> rivals;
    for (const UserInfo& u : RoomInfo.UserList)
        if (u.UserId > 0)
            rivals.push_back(u);
    return rivals;
}

} // namespace zarvok
