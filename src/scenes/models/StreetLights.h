#pragma once
// Street lamps for a night city, all of them in three meshes: the posts (lit
// like the buildings), the glowing heads (unlit) and the pools of light they
// throw on the road (added onto the ground, drawn last). A city's lamps thus
// cost three draws at most, whatever their number. Looks only: no collider,
// nothing the run reads.

#include "platform/core/GameObject.h"

#include <vector>

namespace zarvok::models {

struct StreetLamp {
    zk::Vec3 Foot{0.0f};      // where the post stands, on the ground
    zk::Vec2 Reach{0.0f};     // from the foot to the point under the head (x, z)
};

inline constexpr float LampHeight = 4.6f;
inline constexpr float LampPoolRadius = 5.5f;

struct StreetLightParts {
    zk::Ref<zk::GameObject> Posts, Heads, Pools;
};

// Nothing is built for an empty list.
StreetLightParts BuildStreetLights(zk::GameObject& root, const std::vector<StreetLamp>& lamps);

} // namespace zarvok::models
