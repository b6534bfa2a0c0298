#pragma once
// The still part of the world (streets, buildings, parked cars) merged into a
// few meshes: one per square cell of the ground and per shading key (texture,
// shading flags, whether it casts a shadow). A city of unique buildings is
// then a handful of draws, and the shadow pass draws the same meshes.
//
// Membership is worked out anew every frame from the renderers handed in, so
// nothing here points at a renderer once the frame is over: a cell whose set
// of members (or their pose or look) changed is merged again.

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace zk {

class MeshRenderer;

class StaticBatches {
public:
    // Ground cells, in world units; things wider than a cell go in one shared
    // cell per key, so that a big ground does not keep its cell always drawn.
    static constexpr float CellSize = 64.0f;

    struct Chunk {
        uint64_t Key = 0;
        uint32_t Texture = 0;
        uint32_t Flags = 0; // BatchFlags
        MeshPtr Mesh;       // world space
        Vec3 Center{0.0f};
        float Radius = 0.0f;
        size_t Members = 0;
    };

    void Begin();
    // A still renderer of this frame, with its world pose and bounding sphere.
    void Add(const MeshRenderer& r, const Mat4& world, Vec3 center, float radius, uint32_t flags);
    // Merges the cells that changed and drops the ones left empty.
    void End();

    const std::vector<Chunk>& Chunks() const { return _chunks; }
    // Cells merged by the last End (0 in a steady scene).
    size_t Rebuilt() const { return _rebuilt; }

private:
    struct Member {
        const MeshRenderer* Renderer;
        const Mat4* World;
    };
    struct Cell {
        Chunk Out;
        uint64_t Signature = 0;     // of the members merged into Out.Mesh
        uint64_t NextSignature = 0; // of this frame's members
        std::vector<Member> Next;
    };
    Cell& Find(uint64_t key);
    void Merge(Cell& cell);

    std::vector<Cell> _cells;
    std::vector<Chunk> _chunks;
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    size_t _rebuilt = 0;
};

} // namespace zk
