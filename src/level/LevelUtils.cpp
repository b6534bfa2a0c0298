#include "level/LevelUtils.h"

#include "vocab/GameSave.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zarvok {

int LevelUtils::GetMeatReward()
{
    // The developer panel can type any level; the reward must not wrap.
    int64_t reward = int64_t{GameSave::GetCurrentLevel()} * 100 + 400;
    return static_cast<int>(std::clamp<int64_t>(reward, 0, std::numeric_limits<int>::max()));
}

} // namespace zarvok
