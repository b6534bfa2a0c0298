/*
 * Holds the reward table and tracks the player's progress through it as a current day and a list
 * of claimed days. Claiming and moving to the next day are separate steps, each with its own save.
 */
#include "data/LoginRewardModels.h"

#include "data/Counters.h"
#include "data/TavSave.h"

#include <algorithm>

namespace zarvok {

const std::vector<LoginRewardConfig>& LoginRewardModels::LoginRewardList()
{
    using R = GameEnum::RewardType;
    static const std::vector<LoginRewardConfig> list{
        {1, R::Meat, 1000}, {2, R::Dino, 2}, {3, R::Dino, 4}, {4, R::Dino, 9}, {5, R::Dino, 13},
    };
    return list;
}

LoginRewardData& LoginRewardModels::GetData()
{
    return *TavSave::Live().LoginRewardData;
}

const LoginRewardConfig* LoginRewardModels::GetLoginRewardConfigByValue(int32_t value)
{
    // Value holds both meat amounts and roster ids; the 1000 of day 1 lies outside the roster, so
    // searching by a zarvok's id finds only its own row.
    for (const LoginRewardConfig& c : LoginRewardList())
        if (c.Value == value)
            return &c;
    return nullptr;
}

void LoginRewardModels::NextDay()
{
    LoginRewardData& data = GetData();
    data.Day = SaturatingAdd(data.Day, 1);
    TavSave::SaveTavConfig();
}

void LoginRewardModels::Claim(int32_t day)
{
    GetData().DayOwners.push_back(day);
    TavSave::SaveTavConfig();
}

bool LoginRewardModels::IsClaim(int32_t day)
{
    const auto& owners = GetData().DayOwners;
    return std::find(owners.begin(), owners.end(), day) != owners.end();
}

bool LoginRewardModels::IsNotify()
{
    return IsClaim(GetData().Day);
}

bool LoginRewardModels::IsMaxDay()
{
    // Taken from the table, so added days count at once; now day 5 gives false and day 6 true.
    int32_t last = 0;
    for (const LoginRewardConfig& c : LoginRewardList())
        last = std::max(last, c.Day);
    return GetData().Day > last;
}

} // namespace zarvok
