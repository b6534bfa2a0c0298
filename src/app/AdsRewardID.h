#pragma once
// The reward ids carried by rewarded-ad callbacks. Every requester checks that
// the id it is called back with is its own before granting anything.

#include <cstdint>
#include <functional>
#include <utility>

namespace zarvok {

struct AdsRewardID {
    AdsRewardID() = delete;

    static constexpr int32_t BuyDino = 1;
    static constexpr int32_t UpgradeDino = 2;
    static constexpr int32_t Revive = 3;
    static constexpr int32_t WinX3 = 4;
    static constexpr int32_t LoseX3 = 5;

    // A reward callback that grants only when called back with `own`.
    static std::function<void(int32_t)> GrantIf(int32_t own, std::function<void()> grant)
    {
        return [own, grant = std::move(grant)](int32_t id) {
            if (id == own && grant)
                grant();
        };
    }
};

} // namespace zarvok
