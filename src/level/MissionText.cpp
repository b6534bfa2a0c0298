/*
 * Picks a text-table key for each objective type; MissionText also fills in the target, while
 * MissionTextKey leaves that to its caller.
 */
#include "level/MissionText.h"

#include "platform/text/Strings.h"

namespace zarvok {

const char* MissionTextKey(GameEnum::GameType type)
{
    switch (type) {
    case GameEnum::GameType::KillCitizen:
        return "mission.kill_citizen";
    case GameEnum::GameType::KillRival:
        return "mission.kill_rival";
    case GameEnum::GameType::LevelUp:
        return "mission.level_up";
    case GameEnum::GameType::DestroyBuilding:
        return "mission.destroy_building";
    case GameEnum::GameType::FleeBomb:
        return "mission.flee_bomb";
    case GameEnum::GameType::Bonus:
        return "mission.bonus";
    }
    // Reached only by a value outside the cases above, which then reads as a bonus level.
    return "mission.bonus";
}

std::string MissionText(GameEnum::GameType type, int maxValue) { return zk::Tr(MissionTextKey(type), maxValue); }

} // namespace zarvok
