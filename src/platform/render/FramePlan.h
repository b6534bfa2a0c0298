#pragma once
// What one frame draws, worked out on the CPU from the registered components.
// Three kinds of batch, so that draw calls stay flat in crowd and city size:
//   - still geometry (renderers unchanged since they appeared) merged per
//     ground cell and shading key (StaticBatches);
//   - moving renderers of a mesh with many instances: one instanced batch
//     per mesh, texture and shading flags;
//   - moving renderers of rarely shared meshes (a zarvok's parts, a shaking
//     building): baked in world space each frame into one stream batch per
//     shading key.
// The shadow pass draws the same batches (those that cast and reach the
// shadow map). The GL renderer uploads and draws it; tests read it without
// any GPU. Buffers are kept from frame to frame, so a steady scene does not
// allocate.

#include "platform/core/Math.h"
#include "platform/render/Frustum.h"
#include "platform/render/Mesh.h"
#include "platform/render/StaticBatches.h"

#include <cstdint>
#include <vector>

namespace zk {

class MeshRenderer;

struct InstanceData {
    Mat4 Model{1.0f};
    Vec4 Color{1.0f};
    Vec4 Flash{0.0f}; // rgb: the colour flashed toward; a: how far (0 none)
};

enum BatchFlags : uint32_t {
    BatchUnlit = 1u << 0,
    BatchNoShadowReceive = 1u << 1,
    BatchCastsShadow = 1u << 2,
    BatchAdditive = 1u << 3, // drawn last, added onto what is behind
};

enum class BatchKind : uint8_t { Instanced, Merged, Stream };

struct DrawBatch {
    // Null for a stream batch, which draws FramePlan::StreamIndices()[FirstIndex, +IndexCount).
    MeshPtr Mesh;
    uint32_t Texture = 0;
    uint32_t Flags = 0;
    uint32_t FirstInstance = 0; // into FramePlan::Instances()
    uint32_t InstanceCount = 0;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    BatchKind Kind = BatchKind::Instanced;
    int64_t Triangles() const
    {
        return Mesh ? int64_t(Mesh->TriangleCount()) * InstanceCount : int64_t(IndexCount / 3);
    }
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
    // A renderer seen unchanged for this many frames since it appeared is still;
    // one that has moved or changed its look (a shaking building, a parked car
    // that drove off, a fading wall) must stand unchanged far longer to rejoin.
    static constexpr uint32_t SettleFrames = 2;
    static constexpr uint32_t RejoinFrames = 300;
    // Moving renderers of one mesh are baked into the stream batch while their
    // vertices (instances times mesh vertices) stay under this; more are instanced.
    static constexpr size_t StreamVertexLimit = 8192;

    // `shadow` is null when no shadow map is drawn this frame.
    void Build(const ViewSetup& view, const Mat4* shadowViewProjection);

    const std::vector<DrawBatch>& Batches() const { return _batches; }
    const std::vector<DrawBatch>& ShadowBatches() const { return _shadowBatches; }
    const std::vector<InstanceData>& Instances() const { return _instances; }
    const std::vector<ParticleInstance>& Particles() const { return _particles; }
    const std::vector<MeshVertex>& StreamVertices() const { return _streamVertices; }
    const std::vector<uint32_t>& StreamIndices() const { return _streamIndices; }
    size_t VisibleObjects() const { return _visible; }
    size_t CulledObjects() const { return _culled; }
    // Still renderers merged this frame, and merged meshes remade this frame
    // (the GPU copies of the ones they replace can go).
    size_t MergedObjects() const { return _merged; }
    size_t MergedRebuilt() const { return _static.Rebuilt(); }
    size_t StreamCapacity() const { return _streamVertices.capacity(); }
    // How a renderer's look travels with its instance: its tint and its flash.
    static InstanceData InstanceOf(const MeshRenderer& r);

private:
    struct Item {
        const MeshRenderer* Renderer;
        uint64_t MeshId;
        uint32_t Texture;
        uint32_t Flags;
        uint32_t Order; // enable order, a stable tie-break
        bool InView;
        bool InShadow;
        bool Bakeable;
    };
    // Order of items that share a mesh: by look, pass and enable order.
    static bool SameMeshOrder(const Item& a, const Item& b);
    void Group();
    void Stream();
    void Place(const DrawBatch& b, bool inView, bool inShadow);
    void TrimStream();
    // Puts the camera's part [viewStart, end) and the shadow map's part
    // [b's first, shadowEnd) of one batch into the two pass lists.
    void Split(DrawBatch b, size_t shadowEnd, size_t viewStart, size_t end);
    static constexpr uint32_t TrimFrames = 120;

    StaticBatches _static;
    std::vector<Item> _items;
    std::vector<Item> _streamItems;
    std::vector<MeshVertex> _streamVertices;
    std::vector<uint32_t> _streamIndices;
    std::vector<DrawBatch> _batches;
    std::vector<DrawBatch> _shadowBatches;
    std::vector<InstanceData> _instances;
    std::vector<ParticleInstance> _particles;
    size_t _visible = 0;
    size_t _culled = 0;
    size_t _merged = 0;
    size_t _streamPeak = 0;     // most stream vertices in the last TrimFrames frames
    uint32_t _streamFrames = 0;
    bool _shadows = false;
    Frustum _cameraFrustum{};
    Frustum _shadowFrustum{};
};

// The view of a camera for a screen size.
class Camera;
ViewSetup MakeViewSetup(const Camera& camera, Vec2 screen);

} // namespace zk
