/*
 * Turns raw vertex and index lists into an immutable, shared mesh. The constructor does the work:
 * it filters the triangles first, then measures the box, and last the radius around the box's
 * centre.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

#include <atomic>
#include <cmath>
#include <string>

namespace zk {
namespace {
// Atomic, so meshes made on several threads still get distinct ids.
std::atomic<uint64_t> g_nextMeshId{1};
}

MeshPtr Mesh::Create(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
{
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _id(g_nextMeshId++)
{
    size_t whole = _indices.size() - _indices.size() % 3;
    size_t kept = 0;
    const auto n = static_cast<uint32_t>(_vertices.size());
    // Compacts in place: kept never passes t, so no index is overwritten before it is read. Seven
    // indices give whole = 6, and the seventh is cut by the resize.
    for (size_t t = 0; t < whole; t += 3) {
        if (_indices[t] >= n || _indices[t + 1] >= n || _indices[t + 2] >= n)
            continue;
        for (size_t k = 0; k < 3; ++k)
            _indices[kept++] = _indices[t + k];
    }
    if (kept != whole)
        Log::Warning("Mesh: dropped " + std::to_string((whole - kept) / 3) + " triangle(s) with indices out of range");
    if (whole != _indices.size())
        Log::Warning("Mesh: ignored " + std::to_string(_indices.size() - whole) + " index(es) after the last triangle");
    _indices.resize(kept);
    // Every vertex counts here, even one whose triangles were all dropped.
    for (const MeshVertex& v : _vertices)
        _bounds.Encapsulate(v.Position);
    Vec3 c = _bounds.Center();
    // The largest squared distance, rooted once: the root only grows with its
    // argument, so this is the largest distance to the last bit.
    float farthest = 0.0f;
    for (const MeshVertex& v : _vertices) {
        const Vec3 d = v.Position - c;
        farthest = glm::max(farthest, glm::dot(d, d));
    }
    _radius = glm::max(_radius, std::sqrt(farthest));
}

} // namespace zk
