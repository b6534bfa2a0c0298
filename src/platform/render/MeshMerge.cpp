/*
 * Copies a mesh into shared lists with its pose and colour already applied. Colours should pass
 * CanBakeColor first, because the tinting relies on factors from 0 to 1.
 */
#include "platform/render/MeshMerge.h"

#include <cmath>

namespace zk {
namespace {

// Scales each 8-bit channel and rounds it: 200 times 0.5 gives 100. A factor above 1 could exceed
// 255 and spill into the next channel.
uint32_t Tint(uint32_t rgba, Vec4 c)
{
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        float channel = float((rgba >> (8 * k)) & 0xffu) * c[k];
        out |= uint32_t(std::lround(channel)) << (8 * k);
    }
    return out;
}

} // namespace

bool CanBakeColor(Vec4 c)
{
    // Phrased as a negated range test so that NaN is refused too.
    for (int k = 0; k < 4; ++k)
        if (!(c[k] >= 0.0f && c[k] <= 1.0f))
            return false;
    return true;
}

void AppendBaked(const Mesh& mesh, const Mat4& model, Vec4 color, std::vector<MeshVertex>& vertices,
                 std::vector<uint32_t>& indices)
{
    // Taken before appending, since the mesh's indices count from its own first vertex.
    const auto base = uint32_t(vertices.size());
    const glm::mat3 m(model);
    // As the mesh shader does: the inverse squared scale of each axis, exact for rotation and scale.
    const Vec3 inv(1.0f / glm::max(glm::dot(m[0], m[0]), 1e-12f), 1.0f / glm::max(glm::dot(m[1], m[1]), 1e-12f),
                   1.0f / glm::max(glm::dot(m[2], m[2]), 1e-12f));
    const bool white = color == Vec4(1.0f);
    for (const MeshVertex& v : mesh.Vertices()) {
        MeshVertex w = v;
        w.Position = Vec3(model * Vec4(v.Position, 1.0f));
        Vec3 n = m * (v.Normal * inv);
        float len = glm::length(n);
        w.Normal = len > 1e-12f ? n / len : n;
        if (!white)
            w.Color = Tint(v.Color, color);
        vertices.push_back(w);
    }
    for (uint32_t i : mesh.Indices())
        indices.push_back(base + i);
}

} // namespace zk
