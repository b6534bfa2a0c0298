/*
 * Takes one world box per building at start, together with the colours of its renderers, and each
 * late frame tests two sight lines from the camera against those boxes. A building that is hit
 * moves its alpha toward see-through, the others move back to 1, and Apply writes the result to
 * the renderers. Entries point into the shared list of looks by index range, so both lists must be
 * rebuilt together, as Collect does.
 */
#include "zarvok/CameraOcclusion.h"

#include "city/Building.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "zarvok/TopDownCamera.h"

#include <algorithm>
#include <cmath>

namespace zarvok {
namespace {

// Whether the segment a..b passes through the box (slab test).
bool SegmentHitsBox(zk::Vec3 a, zk::Vec3 b, const zk::Bounds& box)
{
    // Points on the segment are a + t * d with t from 0 to 1. Each axis narrows the range of t
    // that lies inside the box, and an empty range means a miss.
    const zk::Vec3 d = b - a;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to this pair of faces would divide by almost zero; it either lies
        // between them all the way or misses.
        if (std::abs(d[i]) < 1e-6f) {
            if (a[i] < box.Min[i] || a[i] > box.Max[i])
                return false;
            continue;
        }
        float t0 = (box.Min[i] - a[i]) / d[i];
        float t1 = (box.Max[i] - a[i]) / d[i];
        // Going down an axis meets the Max face first: from 10 with d = -10 and a box of 2 to 4,
        // t0 = 0.8 and t1 = 0.6 are swapped.
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return false;
    }
    return true;
}

zk::Bounds WorldBox(const zk::MeshRenderer& r)
{
    zk::Bounds out;
    if (!r.GetMesh())
        return out;
    const zk::Bounds& local = r.GetMesh()->LocalBounds();
    if (local.Empty())
        return out;
    const zk::Transform& t = r.transform();
    // All eight corners are transformed because a turned box can have any of them outermost. The
    // bits of the index pick the sides: corner 5 is Max.x, Min.y, Max.z.
    for (int corner = 0; corner < 8; ++corner) {
        const zk::Vec3 p((corner & 1) ? local.Max.x : local.Min.x, (corner & 2) ? local.Max.y : local.Min.y,
                         (corner & 4) ? local.Max.z : local.Min.z);
        out.Encapsulate(t.TransformPoint(p));
    }
    return out;
}

} // namespace

void CameraOcclusion::Start() { Collect(); }

void CameraOcclusion::Collect()
{
    _entries.clear();
    _looks.clear();
    std::vector<Building*> buildings;
    gameObject().scene().FindObjectsOfType(buildings);
    std::vector<zk::MeshRenderer*> renderers;
    for (Building* b : buildings) {
        renderers.clear();
        b->gameObject().GetComponentsInChildren(renderers);
        Entry e;
        e.Target = b;
        e.FirstRenderer = _looks.size();
        for (zk::MeshRenderer* r : renderers) {
            e.Box.Encapsulate(WorldBox(*r));
            _looks.push_back({r, r->Color()});
        }
        e.RendererCount = _looks.size() - e.FirstRenderer;
        // A building with no box can't be tested, so the looks just added for it are dropped
        // again.
        if (!e.Box.Empty())
            _entries.push_back(e);
        else
            _looks.resize(e.FirstRenderer);
    }
}

void CameraOcclusion::Apply(const Entry& e)
{
    for (size_t i = e.FirstRenderer; i < e.FirstRenderer + e.RendererCount; ++i)
        if (zk::MeshRenderer* r = _looks[i].Renderer.Get()) {
            // Starts from the colour stored at collection, not the current one, or each step of a
            // fade would multiply into the last. A stored alpha of 0.8 at 0.3 gives 0.24.
            zk::Vec4 c = _looks[i].Color;
            c.a *= e.Alpha;
            r->SetColor(c);
        }
}

void CameraOcclusion::LateUpdate()
{
    const zk::GameObject* eye = Eye.Get();
    const TopDownCamera* rig = Rig.Get();
    const zk::GameObject* target = rig ? rig->Target.Get() : nullptr;
    const zk::Vec3 from = eye ? eye->transform().Position() : zk::Vec3(0.0f);
    // The zarvok's middle and its head, as it grows.
    zk::Vec3 low(0.0f);
    zk::Vec3 high(0.0f);
    if (target) {
        const zk::Transform& t = target->transform();
        const float size = t.LocalScale().y;
        low = t.Position() + zk::Vec3(0.0f, 1.0f * size, 0.0f);
        high = t.Position() + zk::Vec3(0.0f, 3.0f * size, 0.0f);
    }
    const float step = FadeSpeed * zk::Time::UnscaledDeltaTime();
    for (Entry& e : _entries) {
        const Building* b = e.Target.Get();
        if (!b)
            continue;
        const bool covers = eye && target && !b->IsDeath() &&
                            (SegmentHitsBox(from, low, e.Box) || SegmentHitsBox(from, high, e.Box));
        const float want = covers ? SeeThroughAlpha : 1.0f;
        // The exact comparison works because the clamp below lands on the wanted value itself;
        // renderers are written only while a fade is running.
        if (e.Alpha == want)
            continue;
        e.Alpha = want < e.Alpha ? std::max(want, e.Alpha - step) : std::min(want, e.Alpha + step);
        Apply(e);
    }
}

float CameraOcclusion::AlphaOf(const Building& building) const
{
    for (const Entry& e : _entries)
        if (e.Target.Get() == &building)
            return e.Alpha;
    return 1.0f;
}

} // namespace zarvok
