#include "platform/render/FramePlan.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"

#include <algorithm>

namespace zk {
namespace {

// World-space bounding sphere of a mesh under `m`.
bool SphereOf(const Mesh& mesh, const Mat4& m, Vec3& center, float& radius)
{
    if (mesh.Indices().empty())
        return false;
    center = Vec3(m * Vec4(mesh.LocalBounds().Center(), 1.0f));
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
    _shadowItems.clear();
    _batches.clear();
    _shadowBatches.clear();
    _instances.clear();
    _particles.clear();
    _visible = _culled = 0;

    const Frustum cameraFrustum = Frustum::FromMatrix(view.ViewProjection);
    Frustum shadowFrustum{};
    if (shadowViewProjection)
        shadowFrustum = Frustum::FromMatrix(*shadowViewProjection);

    uint32_t order = 0;
    for (MeshRenderer* r : RenderRegistry::List<MeshRenderer>()) {
        ++order;
        const MeshPtr& mesh = r->GetMesh();
        if (!mesh)
            continue;
        const Mat4& m = r->transform().LocalToWorld();
        Vec3 c;
        float rad;
        if (!SphereOf(*mesh, m, c, rad))
            continue;
        const Material& mat = r->GetMaterial();
        uint32_t flags = (mat.Unlit ? BatchUnlit : 0u) | (r->ReceiveShadows ? 0u : BatchNoShadowReceive);
        if (cameraFrustum.IntersectsSphere(c, rad)) {
            _items.push_back({r, mesh->Id(), mat.Texture, flags, false, order});
            ++_visible;
        } else {
            ++_culled;
        }
        if (shadowViewProjection && r->CastShadows && !mat.Unlit && shadowFrustum.IntersectsSphere(c, rad))
            _shadowItems.push_back({r, mesh->Id(), 0, 0, true, order});
    }
    Group(_items, _batches);
    Group(_shadowItems, _shadowBatches);

    for (ParticleSystem* p : RenderRegistry::List<ParticleSystem>()) {
        if (p->DrawnByUi)
            continue;
        const Particle* ps = p->Particles();
        for (int i = 0, n = p->AliveCount(); i < n; ++i)
            _particles.push_back({ps[i].Position, p->SizeOf(ps[i]), p->ColorOf(ps[i])});
    }
}

void FramePlan::Group(std::vector<Item>& items, std::vector<DrawBatch>& out)
{
    // Instances keep the order the renderers were enabled in (std::sort with a
    // tie-break: stable_sort would allocate every frame).
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.MeshId != b.MeshId)
            return a.MeshId < b.MeshId;
        if (a.Texture != b.Texture)
            return a.Texture < b.Texture;
        if (a.Flags != b.Flags)
            return a.Flags < b.Flags;
        return a.Order < b.Order;
    });
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        const auto* r = static_cast<const MeshRenderer*>(it.Renderer);
        bool same = !out.empty() && i > 0 && items[i - 1].MeshId == it.MeshId && items[i - 1].Texture == it.Texture &&
                    items[i - 1].Flags == it.Flags;
        if (!same)
            out.push_back({r->GetMesh(), it.Texture, it.Flags, static_cast<uint32_t>(_instances.size()), 0});
        _instances.push_back({r->transform().LocalToWorld(), it.Shadow ? Vec4(1.0f) : r->GetMaterial().Color});
        ++out.back().InstanceCount;
    }
}

} // namespace zk
