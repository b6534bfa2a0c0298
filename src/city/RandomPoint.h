#pragma once
// Random points drawn from the game's global stream.

#include "platform/core/Math.h"

namespace zarvok {

// Uniform inside the unit sphere (by rejection: a few draws on average).
zk::Vec3 RandomInsideUnitSphere();

} // namespace zarvok
