#pragma once
// What the last frame cost the GPU, for the F3 overlay and the benchmarks.

#include <cstdint>

namespace zk {

struct RenderStats {
    int DrawCalls = 0;
    int64_t Triangles = 0;
    int Batches = 0;       // instanced world batches, shadow pass excluded
    int ShadowBatches = 0;
    int Instances = 0;     // visible mesh renderers
    int Merged = 0;        // still renderers drawn through merged meshes
    int MergedRebuilt = 0; // merged meshes remade this frame
    int Particles = 0;
    int UiDrawCalls = 0;
};

} // namespace zk
