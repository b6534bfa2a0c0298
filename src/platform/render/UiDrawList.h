#pragma once
// What the UI hands to the renderer each frame: indexed triangles in window
// pixels (origin top-left, y down), grouped by texture, in drawing order.

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace zk {

struct UiVertex {
    Vec2 Position; // window pixels
    Vec2 Uv;
    uint32_t Color; // RGBA8, straight alpha, R in the lowest byte
};

struct UiDrawCommand {
    uint32_t Texture = 0; // TextureStore id; 0 is a 1x1 white texture
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    // Scissor rectangle in window pixels; Width 0 means none.
    int ClipX = 0, ClipY = 0, ClipWidth = 0, ClipHeight = 0;
};

struct UiDrawList {
    std::vector<UiVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<UiDrawCommand> Commands;
    void Clear()
    {
        Vertices.clear();
        Indices.clear();
        Commands.clear();
    }
};

} // namespace zk
