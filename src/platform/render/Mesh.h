#pragma once
// Triangle mesh on the CPU. Meshes are immutable once made and shared through
// MeshPtr; the renderer uploads each one once, keyed by its Id.
// Front faces wind counter-clockwise as seen from outside (in the engine's
// left-handed frame the outward normal is cross(c - a, b - a)).

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

struct MeshVertex {
    Vec3 Position{0.0f};
    Vec3 Normal{0.0f, 1.0f, 0.0f};
    Vec2 Uv{0.0f};
    uint32_t Color = 0xffffffffu; // RGBA8, multiplied with the material colour
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

class Mesh {
public:
    // Indices out of range are dropped with their triangle (logged).
    static MeshPtr Create(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    size_t TriangleCount() const { return _indices.size() / 3; }
    const Bounds& LocalBounds() const { return _bounds; }
    // Radius of the sphere around LocalBounds().Center() that holds every vertex.
    float BoundingRadius() const { return _radius; }
    // Unique for the life of the process.
    uint64_t Id() const { return _id; }

    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    Bounds _bounds;
    float _radius = 0.0f;
    uint64_t _id;
};

} // namespace zk
