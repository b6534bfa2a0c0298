#pragma once
// The five-day login-reward ladder and the operations on its saved progress.
// Each change saves the whole record at once.

#include "data/TavConfig.h"
#include "vocab/GameEnum.h"

#include <cstdint>
#include <vector>

namespace zarvok {

struct LoginRewardConfig {
    int32_t Day = 0;
    GameEnum::RewardType RewardType = GameEnum::RewardType::Meat;
    // Meat amount, or the roster id of the zarvok granted.
    int32_t Value = 0;
};

class LoginRewardModels {
public:
    LoginRewardModels() = delete;

    static const std::vector<LoginRewardConfig>& LoginRewardList();

    static LoginRewardData& GetData();
    // The first row whose Value equals `value`, or none.
    static const LoginRewardConfig* GetLoginRewardConfigByValue(int32_t value);
    static void NextDay();
    // Records the claim; the caller pays the reward and offers each day once.
    static void Claim(int32_t day);
    static bool IsClaim(int32_t day);
    // True when today's reward has been claimed (no badge then).
    static bool IsNotify();
    // True past the last day of the table.
    static bool IsMaxDay();
};

} // namespace zarvok
