#pragma once
// The ten landmark buildings, numbered as the level data numbers them
// (1..10), each recognisable from above by its shape:
//   1 a stadium bowl            6 a clock tower
//   2 a lattice tower           7 a walled fortress with onion domes
//   3 a statue with a torch     8 a segmented pagoda tower
//   4 a sail-shaped hotel       9 a leaning round tower
//   5 a stepped needle tower   10 a ring of standing stones
// Each stands on y = 0, centred on its root, as one shared mesh.

#include "platform/core/GameObject.h"

namespace zarvok::models {

enum class LandmarkShape {
    StadiumBowl = 1,
    LatticeTower,
    TorchStatue,
    SailHotel,
    SteppedNeedle,
    ClockTower,
    DomedFortress,
    PagodaTower,
    LeaningTower,
    StoneRing,
};
inline constexpr int LandmarkCount = 10;

struct LandmarkParts {
    zk::Ref<zk::GameObject> Body;
    zk::Vec3 Footprint{0.0f}; // width, height, depth of its bounding box
};

// `type` 1..10; any other number is logged and builds nothing (empty parts).
LandmarkParts BuildLandmark(zk::GameObject& root, int type);

} // namespace zarvok::models
