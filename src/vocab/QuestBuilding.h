#pragma once
// One landmark destroyed during a level, as the quest counters record it.

#include "vocab/GameEnum.h"

#include <cstdint>

namespace zarvok {

struct QuestBuilding {
    GameEnum::BuildingType Type = GameEnum::BuildingType::None;
    int32_t Amount = 0;
};

} // namespace zarvok
