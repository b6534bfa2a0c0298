#pragma once
// Bakes meshes into one vertex and index list in world space, for the
// geometry that the frame plan merges into a single draw. The result shades
// exactly as the instanced mesh would: the pose goes into the positions and
// normals, the material colour into the vertex colours.

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

#include <vector>

namespace zk {

// Whether a material colour can be baked into RGBA8 vertex colours unchanged.
bool CanBakeColor(Vec4 color);
// Appends `mesh` under `model`, tinted by `color`, to `vertices` and `indices`.
void AppendBaked(const Mesh& mesh, const Mat4& model, Vec4 color, std::vector<MeshVertex>& vertices,
                 std::vector<uint32_t>& indices);

} // namespace zk
