#pragma once
// Draws a mesh at its object's transform with a material. Renderers that share
// a mesh and material flags are instanced into one draw call; renderers that
// have stood still since they appeared are merged with their neighbours (see
// FramePlan), so a city of unique buildings is a few draws.

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace zk {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, Material material = {}) : _mesh(std::move(mesh)), _material(material) {}

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& m);
    void SetColor(Vec4 c);
    Vec4 Color() const { return _material.Color; }
    // Bumped on every change of mesh or material (a repaint must reach merged geometry).
    uint32_t LookVersion() const { return _lookVersion; }

    // A hit flash: the shaded colour mixed toward white, 0 (none) to 1.
    float Flash() const { return _flash; }
    void SetFlash(float amount);
    // A world-space change applied only when drawing (a shake, a squash): the
    // object, its colliders and the run's state keep their pose.
    void SetDrawOffset(const Mat4& offset);
    void ClearDrawOffset();
    bool HasDrawOffset() const { return _hasDrawOffset; }
    // Where the mesh is drawn: the object's pose, after the draw offset if any.
    Mat4 DrawMatrix() const;

    bool CastShadows = true;
    bool ReceiveShadows = true;

    // Kept by the frame plan from frame to frame: whether this renderer has
    // stood still (same pose and look) since it appeared.
    struct Stillness {
        uint32_t Pose = 0, Look = 0; // versions last seen
        uint32_t Frames = 0;         // frames seen unchanged
        bool Seen = false;
        bool Moved = false; // has changed since it appeared: slower to count as still
    };
    Stillness Batching;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MeshPtr _mesh;
    Material _material;
    uint32_t _lookVersion = 0;
    float _flash = 0.0f;
    bool _hasDrawOffset = false;
    Mat4 _drawOffset{1.0f};
};

} // namespace zk
