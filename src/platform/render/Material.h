#pragma once
// How a mesh is shaded. Instances that share a mesh and a material's texture
// and flags are drawn together; the colour travels with each instance.

#include "platform/core/Math.h"

#include <cstdint>

namespace zk {

struct Material {
    Vec4 Color{1.0f};
    uint32_t Texture = 0; // TextureStore id; 0 is plain white
    bool Unlit = false;   // no light, no shadow: flat colour (markers, circles)
    // Added onto what is behind, drawn after everything else, without depth
    // writes or shadow: a fake light (a street lamp's pool on the road).
    bool Additive = false;
};

} // namespace zk
