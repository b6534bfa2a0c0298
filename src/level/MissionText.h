#pragma once
// The sentence that states a campaign objective, shared by the mission
// screen and the mission-completed banner.

#include "vocab/GameEnum.h"

#include <string>

namespace zarvok {

// "Kill 20 Citizen.", "将怪物升级到等级 5", ...; "Bonus" for a bonus level.
std::string MissionText(GameEnum::GameType type, int maxValue);
// The key of that sentence in the text table; its {0} is the target.
const char* MissionTextKey(GameEnum::GameType type);

} // namespace zarvok
