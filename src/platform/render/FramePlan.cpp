/*
 * Turns the registered mesh renderers and particle systems into draw batches for the camera pass
 * and the shadow pass. Build tests each renderer by its bounding sphere, hands those that have
 * stood still long enough to the static merger and collects the rest as items. Group sorts the
 * items into runs and either makes an instanced batch of a run or leaves it to Stream, which bakes
 * it into shared vertex and index buffers. The batches of both passes point into the same instance
 * list.
 */
#include "platform/render/FramePlan.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshMerge.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"

#include <algorithm>

namespace zk {
namespace {

// World-space bounding sphere of a mesh under `m`.
bool SphereOf(const Mesh& mesh, const Mat4& m, Vec3& center, float& radius)
{
    // A mesh without indices draws nothing, so the caller drops it before it is counted as visible
    // or culled.
    if (mesh.Indices().empty())
        return false;
    center = Vec3(m * Vec4(mesh.LocalBounds().Center(), 1.0f));
    // The longest matrix column is the largest axis scale, which keeps the sphere big enough under
    // uneven scale: scale (1, 3, 2) turns radius 2 into 6.
    float s = glm::max(glm::length(Vec3(m[0])), glm::max(glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))));
    radius = mesh.BoundingRadius() * s;
    return true;
}

} // namespace

ViewSetup MakeViewSetup(const Camera& camera, Vec2 screen)
{
    ViewSetup v;
    v.View = camera.ViewMatrix();
    v.Projection = camera.ProjectionMatrix(screen.y > 0.0f ? screen.x / screen.y : 1.0f);
    v.ViewProjection = v.Projection * v.View;
    const Transform& t = camera.transform();
    v.Position = t.Position();
    v.Forward = t.Forward();
    v.Right = t.Right();
    v.Up = t.Up();
    return v;
}

void FramePlan::Build(const ViewSetup& view, const Mat4* shadowViewProjection)
{
    _items.clear();
    _streamItems.clear();
    _streamVertices.clear();
    _streamIndices.clear();
    _batches.clear();
    _shadowBatches.clear();
    _instances.clear();
    _particles.clear();
    _visible = _culled = _merged = 0;

    _shadows = shadowViewProjection != nullptr;
    _cameraFrustum = Frustum::FromMatrix(view.ViewProjection);
    if (_shadows)
        _shadowFrustum = Frustum::FromMatrix(*shadowViewProjection);

    _static.Begin();
    uint32_t order = 0;
    for (MeshRenderer* r : RenderRegistry::List<MeshRenderer>()) {
        // Counted before any renderer is skipped, so the number is the place in the registry list
        // and differs for each renderer.
        ++order;
        const MeshPtr& mesh = r->GetMesh();
        if (!mesh)
            continue;
        // A draw offset (a shake) keeps the renderer out of the merged cells:
        // the pose handed to them must outlive this loop.
        Mat4 offsetPose;
        const bool offset = r->HasDrawOffset();
        if (offset)
            offsetPose = r->DrawMatrix();
        const Mat4& m = offset ? offsetPose : r->transform().LocalToWorld();
        Vec3 c;
        float rad;
        if (!SphereOf(*mesh, m, c, rad))
            continue;
        const Material& mat = r->GetMaterial();
        const bool casts = r->CastShadows && !mat.Unlit;
        // The flags are part of the key that renderers must share to be drawn in one batch. An
        // unlit or additive material never gets the shadow-casting flag.
        const uint32_t flags = (mat.Unlit ? BatchUnlit : 0u) | (r->ReceiveShadows ? 0u : BatchNoShadowReceive) |
                               (casts && !mat.Additive ? BatchCastsShadow : 0u) |
                               (mat.Additive ? BatchAdditive : 0u);
        const bool inView = _cameraFrustum.IntersectsSphere(c, rad);
        // Counted by the renderer's own sphere, before merging, so one that is culled here may
        // still be drawn as part of a merged chunk.
        inView ? ++_visible : ++_culled;

        MeshRenderer::Stillness& still = r->Batching;
        const uint32_t pose = r->transform().Version(), look = r->LookVersion();
        if (!still.Seen) {
            still = {pose, look, 0, true, false};
        } else if (still.Pose != pose || still.Look != look) {
            still.Pose = pose;
            still.Look = look;
            still.Frames = 0;
            still.Moved = true;
        } else if (still.Frames < RejoinFrames) {
            // The count stops at RejoinFrames, so it cannot wrap around however long the renderer
            // stands still.
            ++still.Frames;
        }
        // A flash travels with an instance; baked vertices cannot carry it.
        const bool bakeable = CanBakeColor(mat.Color) && r->Flash() <= 0.0f;
        // A renderer first seen in frame 1 reaches a count of 2 in frame 3 and is merged then.
        // After a change it needs 300, and later changes start that count again.
        if (still.Frames >= (still.Moved ? RejoinFrames : SettleFrames) && bakeable && !offset) {
            _static.Add(*r, m, c, rad, flags);
            ++_merged;
            continue;
        }
        // _shadowFrustum is set only when there is a shadow map, so _shadows is tested first. A
        // caster outside the camera's view is still kept when its shadow may matter.
        const bool inShadow = _shadows && (flags & BatchCastsShadow) && _shadowFrustum.IntersectsSphere(c, rad);
        if (inView || inShadow)
            _items.push_back({r, mesh->Id(), mat.Texture, flags, order, inView, inShadow, bakeable});
    }
    _static.End();

    for (const StaticBatches::Chunk& chunk : _static.Chunks()) {
        const bool inView = _cameraFrustum.IntersectsSphere(chunk.Center, chunk.Radius);
        const bool inShadow = _shadows && (chunk.Flags & BatchCastsShadow) &&
                              _shadowFrustum.IntersectsSphere(chunk.Center, chunk.Radius);
        if (!inView && !inShadow)
            continue;
        DrawBatch b;
        b.Mesh = chunk.Mesh;
        b.Texture = chunk.Texture;
        b.Flags = chunk.Flags;
        b.FirstInstance = uint32_t(_instances.size());
        b.InstanceCount = 1;
        b.Kind = BatchKind::Merged;
        // Merged vertices are already in world space with their colour baked in, so the instance
        // is neutral: identity matrix, white tint, no flash.
        _instances.push_back({Mat4(1.0f), Vec4(1.0f), Vec4(0.0f)});
        Place(b, inView, inShadow);
    }
    // Group fills _streamItems, so it must run before Stream; TrimStream then measures the
    // finished buffers.
    Group();
    Stream();

    TrimStream();

    for (ParticleSystem* p : RenderRegistry::List<ParticleSystem>()) {
        if (p->DrawnByUi)
            continue;
        const Particle* ps = p->Particles();
        // Local-space particles follow the emitter's position only; its rotation and scale are not
        // applied here.
        const Vec3 origin = p->Settings.LocalSpace ? p->transform().Position() : Vec3(0.0f);
        for (int i = 0, n = p->AliveCount(); i < n; ++i)
            _particles.push_back({origin + ps[i].Position, p->SizeOf(ps[i]), p->ColorOf(ps[i])});
    }
}

InstanceData FramePlan::InstanceOf(const MeshRenderer& r)
{
    return {r.DrawMatrix(), r.GetMaterial().Color, Vec4(1.0f, 1.0f, 1.0f, r.Flash())};
}

void FramePlan::TrimStream()
{
    // A level's first frames bake the whole city before it counts as still;
    // once that is over, give the room back rather than keep it all run long.
    _streamPeak = std::max(_streamPeak, _streamVertices.size());
    if (++_streamFrames < TrimFrames)
        return;
    // With a peak of 1000 vertices, a capacity above 8096 is replaced by room for 2000. The gap
    // between the two limits keeps the buffer from being remade over and over.
    if (_streamVertices.capacity() > 4 * _streamPeak + 4096) {
        std::vector<MeshVertex> v;
        v.reserve(2 * _streamPeak);
        v.assign(_streamVertices.begin(), _streamVertices.end());
        // The contents are copied before the swap, so the offsets in this frame's batches stay
        // valid.
        _streamVertices.swap(v);
        std::vector<uint32_t> i;
        i.reserve(_streamIndices.size() * 2);
        i.assign(_streamIndices.begin(), _streamIndices.end());
        _streamIndices.swap(i);
    }
    _streamPeak = 0;
    _streamFrames = 0;
}

void FramePlan::Place(const DrawBatch& b, bool inView, bool inShadow)
{
    if (inView)
        _batches.push_back(b);
    if (inShadow)
        _shadowBatches.push_back(b);
}

namespace {

// Within a batch, the instances only the shadow map needs come first, then
// those both passes draw, then those only the camera sees: each pass draws
// one contiguous part of the same batch.
int PassRank(bool inView, bool inShadow) { return inView ? (inShadow ? 1 : 2) : 0; }

} // namespace

void FramePlan::Split(DrawBatch b, size_t shadowEnd, size_t viewStart, size_t end)
{
    // Counted in instances for an instanced batch, in indices for a stream one.
    const bool stream = b.Kind == BatchKind::Stream;
    uint32_t& first = stream ? b.FirstIndex : b.FirstInstance;
    uint32_t& count = stream ? b.IndexCount : b.InstanceCount;
    // first and count refer into b, which is rewritten and pushed once per pass, so the start is
    // saved before the camera part overwrites it.
    const uint32_t start = first;
    // Example: four instances from 10, two for shadow only, one for both and one for view only,
    // give viewStart 12, shadowEnd 13 and end 14. The camera draws 12 and 13, the shadow map 10 to
    // 12. An empty part adds no batch.
    if (end > viewStart) {
        first = uint32_t(viewStart);
        count = uint32_t(end - viewStart);
        _batches.push_back(b);
    }
    if (shadowEnd > start) {
        first = start;
        count = uint32_t(shadowEnd - start);
        _shadowBatches.push_back(b);
    }
}

bool FramePlan::SameMeshOrder(const Item& a, const Item& b)
{
    // By look, then by pass (shadow only, both, view only), then as enabled.
    if (a.Texture != b.Texture)
        return a.Texture < b.Texture;
    if (a.Flags != b.Flags)
        return a.Flags < b.Flags;
    const int ra = PassRank(a.InView, a.InShadow), rb = PassRank(b.InView, b.InShadow);
    if (ra != rb)
        return ra < rb;
    // Order differs for each item, so there are no ties and the unstable sort gives the same
    // result each time.
    return a.Order < b.Order;
}

void FramePlan::Group()
{
    // Instances keep the order the renderers were enabled in (std::sort with a
    // tie-break: stable_sort would allocate every frame).
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.MeshId != b.MeshId)
            return a.MeshId < b.MeshId;
        return SameMeshOrder(a, b);
    });
    for (size_t i = 0; i < _items.size();) {
        const Item& first = _items[i];
        size_t j = i + 1;
        bool bakeable = first.Bakeable;
        while (j < _items.size() && _items[j].MeshId == first.MeshId && _items[j].Texture == first.Texture &&
               _items[j].Flags == first.Flags) {
            // One item that cannot be baked sends its whole run to instancing.
            bakeable = bakeable && _items[j].Bakeable;
            ++j;
        }
        const MeshPtr& mesh = first.Renderer->GetMesh();
        // Ten instances of a 500-vertex mesh make 5000 vertices and are baked; twenty make 10000,
        // over the limit of 8192, and are instanced.
        if (bakeable && (j - i) * mesh->Vertices().size() <= StreamVertexLimit) {
            _streamItems.insert(_streamItems.end(), _items.begin() + std::ptrdiff_t(i), _items.begin() + std::ptrdiff_t(j));
        } else {
            DrawBatch b;
            b.Mesh = mesh;
            b.Texture = first.Texture;
            b.Flags = first.Flags;
            b.FirstInstance = uint32_t(_instances.size());
            size_t shadowEnd = _instances.size(), viewStart = _instances.size();
            for (size_t k = i; k < j; ++k) {
                const Item& it = _items[k];
                const int rank = PassRank(it.InView, it.InShadow);
                // The run is sorted by rank, so the marks end up just past the last item each one
                // covers. If the run is view only, both stay at the start and Split adds no shadow
                // batch.
                if (rank <= 1)
                    shadowEnd = _instances.size() + 1;
                if (rank == 0)
                    viewStart = _instances.size() + 1;
                _instances.push_back(InstanceOf(*it.Renderer));
            }
            Split(b, shadowEnd, viewStart, _instances.size());
        }
        i = j;
    }
}

void FramePlan::Stream()
{
    // The items arrive grouped by mesh. Sorting again without the mesh id brings different meshes
    // of one look together, so that they share a batch.
    std::sort(_streamItems.begin(), _streamItems.end(), &FramePlan::SameMeshOrder);
    for (size_t i = 0; i < _streamItems.size();) {
        const Item& first = _streamItems[i];
        DrawBatch b;
        b.Texture = first.Texture;
        b.Flags = first.Flags;
        b.FirstInstance = uint32_t(_instances.size());
        b.InstanceCount = 1;
        b.FirstIndex = uint32_t(_streamIndices.size());
        b.Kind = BatchKind::Stream;
        size_t shadowEnd = _streamIndices.size(), viewStart = _streamIndices.size();
        size_t j = i;
        for (; j < _streamItems.size() && _streamItems[j].Texture == first.Texture && _streamItems[j].Flags == first.Flags;
             ++j) {
            const Item& it = _streamItems[j];
            const int rank = PassRank(it.InView, it.InShadow);
            AppendBaked(*it.Renderer->GetMesh(), it.Renderer->DrawMatrix(), it.Renderer->GetMaterial().Color,
                        _streamVertices, _streamIndices);
            // The marks are index positions here, taken after the append so that they take in this
            // item's triangles.
            if (rank <= 1)
                shadowEnd = _streamIndices.size();
            if (rank == 0)
                viewStart = _streamIndices.size();
        }
        // One neutral instance serves the whole batch. It lands at b.FirstInstance, since nothing
        // was added to _instances after that was read.
        _instances.push_back({Mat4(1.0f), Vec4(1.0f), Vec4(0.0f)});
        Split(b, shadowEnd, viewStart, _streamIndices.size());
        i = j;
    }
}

} // namespace zk
