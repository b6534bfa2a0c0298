#pragma once
// Composes several meshes into one model, each part placed by its own pose
// and tinted through the vertex colours, so that a building or a citizen made
// of boxes and cylinders is one mesh and one draw call per batch.

#include "platform/render/Mesh.h"

#include <utility>

namespace zk {

class ModelBuilder {
public:
    ModelBuilder& Add(const Mesh& part, Vec3 position = Vec3(0.0f), Quat rotation = IdentityQuat(),
                      Vec3 scale = Vec3(1.0f), Vec4 color = Vec4(1.0f));
    ModelBuilder& Add(const MeshPtr& part, Vec3 position = Vec3(0.0f), Quat rotation = IdentityQuat(),
                      Vec3 scale = Vec3(1.0f), Vec4 color = Vec4(1.0f))
    {
        return part ? Add(*part, position, rotation, scale, color) : *this;
    }
    size_t PartCount() const { return _parts; }
    MeshPtr Build() const& { return Mesh::Create(_vertices, _indices); }
    // The last use of a builder hands its arrays over instead of copying them.
    MeshPtr Build() && { return Mesh::Create(std::move(_vertices), std::move(_indices)); }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    size_t _parts = 0;
};

} // namespace zk
