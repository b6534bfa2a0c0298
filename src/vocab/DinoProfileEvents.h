#pragma once
// Events a zarvok's profile raises during a level that the quest counters
// listen to. The profile component derives from this; each event carries
// whether the zarvok is the player's (`isMine`) first.

#include "platform/core/Event.h"
#include "vocab/GameEnum.h"

#include <cstdint>

namespace zarvok {

struct DinoProfileEvents {
    // (isMine, amount): prey units eaten in one meal.
    zk::Event<bool, int32_t> OnKillEnemyCallback;
    // (isMine): a rival eaten, or any zarvok killed by an atom bomb.
    zk::Event<bool> OnKillRivalCallback;
    // (isMine, type): a building destroyed; type None for ordinary ones.
    zk::Event<bool, GameEnum::BuildingType> OnDestroyBuildingCallback;
    // (isMine): a vehicle destroyed.
    zk::Event<bool> OnDestroyVehicleCallback;
};

} // namespace zarvok
