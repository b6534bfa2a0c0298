#pragma once
// A picture of a model drawn on the CPU: every mesh renderer under an object
// (inactive ones included, so a model can be built hidden just for its
// picture), lit from one side, framed to fill the image, on a transparent
// background. Pictures for the interface are made this way once, without a
// GPU, so they look the same windowed and headless.

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace zk {

struct SnapshotView {
    // Where the viewer looks from, relative to the model (it looks at its centre).
    Vec3 From{-0.6f, 0.45f, 1.0f};
    Vec3 LightFrom{-0.4f, 0.9f, 0.7f};
    float Ambient = 0.45f;
    // Share of the image left empty around the model, on each side.
    float Margin = 0.06f;
};

// width * height * 4 bytes of RGBA, rows top to bottom; all zero when nothing
// under `root` has a mesh.
std::vector<uint8_t> Snapshot(const GameObject& root, int width, int height, const SnapshotView& view = {});

} // namespace zk
