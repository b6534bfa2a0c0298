#pragma once
// One row of the zarvok roster, built in code and never saved.

#include "vocab/GameEnum.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zarvok {

// One step of an upgrade table.
struct UpgradeCost {
    float Value = 0.0f;
    // Price of reaching this step from the one before; 0 for step 0.
    int32_t Meat = 0;
};

struct DinoConfig {
    static constexpr int Steps = 10;

    int32_t Id = 0;
    GameEnum::DinoUnlockType UnLockType = GameEnum::DinoUnlockType::None;
    std::array<UpgradeCost, Steps> Powers{};
    std::array<UpgradeCost, Steps> Speeds{};
    int32_t Meat = 0;
    int32_t LevelUnlock = 0;
    int32_t DailyReward = 0;

    // The step of a table, held to 0..9 so that a damaged index never reads
    // outside it.
    const UpgradeCost& PowerAt(int32_t step) const { return Powers[Clamp(step)]; }
    const UpgradeCost& SpeedAt(int32_t step) const { return Speeds[Clamp(step)]; }

private:
    static std::size_t Clamp(int32_t step) { return static_cast<std::size_t>(step < 0 ? 0 : step >= Steps ? Steps - 1 : step); }
};

} // namespace zarvok
