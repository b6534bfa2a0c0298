#pragma once
// The objective of a level, on its template.

#include "framework/MonoBase.h"
#include "vocab/GameEnum.h"

#include <cstdint>

namespace zarvok {

class LevelGameType : public MonoBase {
public:
    GameEnum::GameType GameType = GameEnum::GameType::KillCitizen;
    // The target count; for LevelUp the level to reach. Unused by Bonus.
    int32_t MaxValue = 0;
};

} // namespace zarvok
