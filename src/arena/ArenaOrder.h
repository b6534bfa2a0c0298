#pragma once
// The orders of the arena's results list, over the room's profiles (the
// player first, then the rivals in creation order). Both sorts are stable:
// remaining ties keep the room's order.

#include "platform/core/Object.h"

#include <vector>

namespace zarvok {

class DinoProfile;

namespace arena_order {

// Highest level first, then most eaten.
std::vector<DinoProfile*> FinalOrder(const std::vector<zk::Ref<DinoProfile>>& room);
// Those still in the match before those put out, then as FinalOrder.
std::vector<DinoProfile*> LoseOrder(const std::vector<zk::Ref<DinoProfile>>& room);

} // namespace arena_order
} // namespace zarvok
