/*
 * Builds the participant list of the next match and hands it to the level. A join draws flags and
 * names separately, pairs them by index and stops at the shorter list; the roster object converts
 * the result to the level's own records whenever it is asked. All of it sits in static storage, so
 * a roster stays until the next join or reset.
 */
#include "arena/IoManager.h"

#include "app/PopupDeployMode.h" // its hook is initialised before HooksSet below
#include "arena/ArenaHooks.h"
#include "data/GameModels.h"
#include "level/LevelHooks.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <iterator>

namespace zarvok {
namespace {

// Changes A to Z only, whatever the locale: "VN" becomes "vn".
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// What the level sees of the roster: the participants as its plain records.
class RosterForLevel final : public IArenaRoster {
public:
    const std::vector<UserInfo>& Users() const override
    {
        // The one buffer is refilled at each call, so a caller must not keep references to its
        // elements across calls.
        _users.clear();
        for (const IoUser& u : IoManager::IoUserList)
            _users.push_back(UserInfo{u.UserId, u.UserName, u.CountryCode});
        return _users;
    }
    int MapId() const override { return IoManager::MapId; }
    int GetEnemyToNextLevel() override { return IoManager::GetEnemyToNextLevel(); }

private:
    mutable std::vector<UserInfo> _users;
};

RosterForLevel g_roster;

// Set before any scene exists: the level builds its participants from here,
// and opens the arena's screens through the hooks.
[[maybe_unused]] const bool HooksSet = (ArenaSources::UseAppStores(), ArenaHooks::Install(), true);

} // namespace

IArenaRoster& IoManager::Roster() { return g_roster; }

void IoManager::Join(int numberUser)
{
    IoUserList.clear();
    // A negative request counts as zero and leaves the player alone in the roster.
    numberUser = std::max(numberUser, 0);
    FlagRivalList = ArenaSources::DrawFlags ? ArenaSources::DrawFlags(numberUser) : std::vector<ArenaFlag>{};
    NameRivalList = ArenaSources::DrawNames ? ArenaSources::DrawNames(numberUser) : std::vector<std::string>{};
    // Nine flags and seven names give seven rivals, with ids 1 to 7.
    const int rivals = static_cast<int>(std::min(FlagRivalList.size(), NameRivalList.size()));
    if (rivals < numberUser)
        zk::Log::Warning("IoManager: " + std::to_string(NameRivalList.size()) + " names and " +
                         std::to_string(FlagRivalList.size()) + " flags for " + std::to_string(numberUser) +
                         " rivals; " + std::to_string(rivals) + " join");

    const GameData& data = GameModels::GetGameData();
    // The player goes in first with id 0, so each id equals its index in the roster, and rival i
    // takes draw i - 1.
    IoUserList.push_back(IoUser{0, data.UserName.value_or(std::string{}), data.CountryCode.value_or(std::string{})});
    for (int i = 1; i <= rivals; ++i)
        IoUserList.push_back(IoUser{i, NameRivalList[static_cast<size_t>(i - 1)],
                                    FlagRivalList[static_cast<size_t>(i - 1)].Name});
}

int32_t IoManager::GetEnemyToNextLevel()
{
    // The count follows the table's length, so thresholds can be added without a change here.
    const int count = static_cast<int>(std::size(IoUserEnemyNextLevels));
    return IoUserEnemyNextLevels[static_cast<size_t>(zk::Random::Range(0, count))];
}

std::shared_ptr<zk::Sprite> IoManager::GetFlagSprite(std::string_view countryCode)
{
    // Only the argument is lowered; the drawn names are compared as they stand.
    const std::string wanted = Lower(countryCode);
    for (const ArenaFlag& f : FlagRivalList)
        if (f.Name == wanted)
            return f.Image;
    return nullptr;
}

void IoManager::Reset()
{
    MapId = 0;
    FlagRivalList.clear();
    NameRivalList.clear();
    IoUserList.clear();
}

} // namespace zarvok
