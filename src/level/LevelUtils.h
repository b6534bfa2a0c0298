#pragma once

namespace zarvok {

class LevelUtils {
public:
    LevelUtils() = delete;

    // Meat paid for the current campaign level: level x 100 + 400.
    static int GetMeatReward();
};

} // namespace zarvok
