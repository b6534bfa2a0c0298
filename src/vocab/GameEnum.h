/*
 * Groups the shared enumerations in a struct that cannot be constructed and serves only as a
 * scope. The values are written out, so reordering the lines does not change a stored number.
 */
#pragma once
// The enumerations the whole game shares. Stored as 32-bit integers.

#include <cstdint>

namespace zarvok {

struct GameEnum {
    GameEnum() = delete;

    enum class GameMode : int32_t { Campaign = 0, MultiPlayer = 1 };
    enum class GameType : int32_t { KillCitizen = 0, KillRival = 1, LevelUp = 2, DestroyBuilding = 3, FleeBomb = 4, Bonus = 5 };
    enum class EnemyAnimation : int32_t { Idle = 0, Run = 1 };
    enum class DinoUnlockType : int32_t { None = 0, Meat = 1, LevelUnlock = 2, DailyReward = 3, WatchAds = 4 };
    enum class DinoUpgradeType : int32_t { Power = 0, Speed = 1 };
    enum class RewardType : int32_t { Meat = 0, Dino = 1 };
    // None is 2 here, so a zeroed value means Baked, not None.
    enum class EnemyAnimatorType : int32_t { Baked = 0, Rigged = 1, None = 2 };
    enum class ItemSupportType : int32_t { NextLevel = 0, Power = 1, Speed = 2, Immortal = 3 };
    // A new landmark also needs an entry in the BuildingTypes table, in BuildingTypeNames and in
    // LandmarkCount.
    enum class BuildingType : int32_t {
        None = 0,
        Stadium = 1,
        Eiffel = 2,
        Liberty = 3,
        BurjAlArab = 4,
        BurjKhalifa = 5,
        BigBen = 6,
        Kremlin = 7,
        Taipei = 8,
        Pisa = 9,
        StoneHenge = 10,
    };
    enum class SkyType : int32_t { Day = 0, Night = 1 };
    enum class BackMenuType : int32_t { None = 0, Upgrade = 1 };
};

} // namespace zarvok
