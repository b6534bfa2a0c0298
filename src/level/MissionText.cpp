#include "level/MissionText.h"

namespace zarvok {

std::string MissionText(GameEnum::GameType type, int maxValue)
{
    const std::string n = std::to_string(maxValue);
    switch (type) {
    case GameEnum::GameType::KillCitizen:
        return "Kill " + n + " Citizen.";
    case GameEnum::GameType::KillRival:
        return "Kill " + n + " Rival.";
    case GameEnum::GameType::LevelUp:
        return "将怪物升级到等级 " + n;
    case GameEnum::GameType::DestroyBuilding:
        return "Destroy " + n + " Building";
    case GameEnum::GameType::FleeBomb:
        return "Run away from " + n + " rocket";
    case GameEnum::GameType::Bonus:
        return "Bonus";
    }
    return {};
}

} // namespace zarvok
