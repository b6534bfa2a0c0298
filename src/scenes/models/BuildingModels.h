#pragma once
// Ordinary city buildings in several styles, with windows in rows and
// columns on every face and roofs that read from above. The caller gives the
// box (width, height, depth); meshes are shared by every building of the same
// style, size and paint. The building stands on y = 0, centred on its root.

#include "platform/core/GameObject.h"

namespace zarvok::models {

enum class BuildingStyle { Office, Apartment, Brick, Glass, Shop, Tower };
inline constexpr int BuildingStyleCount = 6;
inline constexpr int BuildingPaintCount = 4;

struct BuildingParts {
    zk::Ref<zk::GameObject> Body;
    zk::Vec3 Size{0.0f}; // the box as built (after limits)
};

// Sizes are kept within 1..200 on each side (a bad size is logged, never built).
BuildingParts BuildBuilding(zk::GameObject& root, BuildingStyle style, zk::Vec3 size, int paint = 0);

// The windows of that building lit for the night: about half of them glow,
// warm or cold, in one unlit mesh just outside the walls (shared like the
// building's own). The part is a look only (Cosmetic); null for a building
// with no window lit.
zk::Ref<zk::GameObject> BuildLitWindows(zk::GameObject& root, BuildingStyle style, zk::Vec3 size, int paint = 0);

} // namespace zarvok::models
