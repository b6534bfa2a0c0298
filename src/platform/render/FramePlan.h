#pragma once
// What one frame draws, worked out on the CPU from the registered components:
// the visible mesh renderers grouped into instanced batches (one per mesh,
// texture and shading flags, whatever the number of objects), the shadow
// casters grouped the same way, and the live particles. The GL renderer
// uploads and draws it; tests read it without any GPU. Buffers are kept from
// frame to frame, so a steady scene does not allocate.

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace zk {

struct InstanceData {
    Mat4 Model{1.0f};
    Vec4 Color{1.0f};
};

enum BatchFlags : uint32_t {
    BatchUnlit = 1u << 0,
    BatchNoShadowReceive = 1u << 1,
};

struct DrawBatch {
    MeshPtr Mesh;
    uint32_t Texture = 0;
    uint32_t Flags = 0;
    uint32_t FirstInstance = 0; // into FramePlan::Instances()
    uint32_t InstanceCount = 0;
};

struct ParticleInstance {
    Vec3 Position{0.0f};
    float Size = 0.0f;
    Vec4 Color{1.0f};
};

struct ViewSetup {
    Mat4 View{1.0f};
    Mat4 Projection{1.0f};
    Mat4 ViewProjection{1.0f};
    Vec3 Position{0.0f};
    Vec3 Forward{0.0f, 0.0f, 1.0f};
    Vec3 Right{1.0f, 0.0f, 0.0f};
    Vec3 Up{0.0f, 1.0f, 0.0f};
};

class FramePlan {
public:
    // `shadow` is null when no shadow map is drawn this frame.
    void Build(const ViewSetup& view, const Mat4* shadowViewProjection);

    const std::vector<DrawBatch>& Batches() const { return _batches; }
    const std::vector<DrawBatch>& ShadowBatches() const { return _shadowBatches; }
    const std::vector<InstanceData>& Instances() const { return _instances; }
    const std::vector<ParticleInstance>& Particles() const { return _particles; }
    size_t VisibleObjects() const { return _visible; }
    size_t CulledObjects() const { return _culled; }

private:
    struct Item {
        const void* Renderer;
        uint64_t MeshId;
        uint32_t Texture;
        uint32_t Flags;
        bool Shadow;
        uint32_t Order; // enable order, a stable tie-break
    };
    void Group(std::vector<Item>& items, std::vector<DrawBatch>& out);

    std::vector<Item> _items;
    std::vector<Item> _shadowItems;
    std::vector<DrawBatch> _batches;
    std::vector<DrawBatch> _shadowBatches;
    std::vector<InstanceData> _instances;
    std::vector<ParticleInstance> _particles;
    size_t _visible = 0;
    size_t _culled = 0;
};

// The view of a camera for a screen size.
class Camera;
ViewSetup MakeViewSetup(const Camera& camera, Vec2 screen);

} // namespace zk
