/*
 * Searches in list order, so the first entry wins if a userId appears twice.
 */
#include "vocab/LevelDinoConfig.h"

namespace zarvok {

const LevelDinoConfig* FindDinoConfig(const std::vector<LevelDinoConfig>& list, int32_t userId)
{
    for (const LevelDinoConfig& c : list)
        if (c.UserId == userId)
            return &c;
    return nullptr;
}

} // namespace zarvok
