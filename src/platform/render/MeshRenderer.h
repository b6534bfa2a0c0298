#pragma once
// Draws a mesh at its object's transform with a material. Renderers that share
// a mesh and material flags are instanced into one draw call.

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace zk {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, Material material = {}) : _mesh(std::move(mesh)), _material(material) {}

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& m) { _material = m; }
    void SetColor(Vec4 c) { _material.Color = c; }
    Vec4 Color() const { return _material.Color; }

    bool CastShadows = true;
    bool ReceiveShadows = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MeshPtr _mesh;
    Material _material;
};

} // namespace zk
