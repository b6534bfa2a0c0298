/*
 * Gives the model builders their shared tools: a cache of finished meshes, a set of unit shapes,
 * and helpers that place those shapes. A builder typically calls CachedMesh, fills a ModelBuilder
 * through AddBox, AddRod and the like, and hands the result to AddPart. Cached meshes can be
 * released with DropUnusedMeshes, while the unit shapes are function statics that stay until the
 * program ends. The cache has no lock, so calls that touch it must not overlap between threads.
 */
#include "scenes/models/ModelKit.h"

#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

#include <cmath>
#include <unordered_map>

namespace zarvok::models {

namespace {
std::unordered_map<std::string, MeshPtr>& Cache()
{
    // Created on first use, so it is ready even if called while other globals are being
    // initialised.
    static std::unordered_map<std::string, MeshPtr> cache;
    return cache;
}
} // namespace

// The key must name everything that affects the shape, because a hit returns the stored mesh
// without looking at `build`.
MeshPtr CachedMesh(const std::string& key, const std::function<MeshPtr()>& build)
{
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    // No iterator is held here, so `build` may itself call CachedMesh for another key.
    MeshPtr mesh = build();
    cache.emplace(key, mesh);
    return mesh;
}

size_t DropUnusedMeshes()
{
    size_t dropped = 0;
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means the cache is the only owner. Code that keeps just a reference or raw
        // pointer is not counted and would be left dangling.
        if (it->second.use_count() == 1) {
            // erase returns the next entry; stepping the erased iterator would be invalid.
            it = cache.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

size_t CachedMeshCount()
{
    return Cache().size();
}

const MeshPtr& UnitBoxMesh()
{
    static const MeshPtr m = zk::Primitives::Box(Vec3(1.0f));
    return m;
}
const zk::Mesh& UnitBox()
{
    return *UnitBoxMesh();
}
// Radius 0.5 makes the shape one unit across, so a scale passed to the builder is its full size,
// not its radius. The other unit shapes follow suit.
const zk::Mesh& UnitSphere()
{
    static const MeshPtr m = zk::Primitives::Sphere(0.5f, 10, 7);
    return *m;
}
const zk::Mesh& UnitCylinder()
{
    static const MeshPtr m = zk::Primitives::Cylinder(0.5f, 1.0f, 12);
    return *m;
}
const zk::Mesh& UnitCone()
{
    static const MeshPtr m = zk::Primitives::Cone(0.5f, 1.0f, 8);
    return *m;
}
const zk::Mesh& UnitOctagon()
{
    static const MeshPtr m = zk::Primitives::Cylinder(0.5f, 1.0f, 8);
    return *m;
}
const zk::Mesh& UnitPyramid()
{
    // Built square to the axes once, so a caller's non-uniform scale stretches
    // it along the footprint: scaling a turned pyramid shears it into a kite.
    static const MeshPtr m = [] {
        zk::ModelBuilder b;
        // Corners 0.5 from the axis give a square with sides of 0.707; multiplying by the root of
        // 2 makes them 1.
        const float side = std::sqrt(2.0f);
        b.Add(*zk::Primitives::Cone(0.5f, 1.0f, 4), Vec3(0.0f), Euler(0, 45, 0), {side, 1.0f, side});
        return std::move(b).Build();
    }();
    return *m;
}

// Not cached here: each call builds a new mesh.
MeshPtr DoubleSidedRing(float inner, float outer, int segments)
{
    MeshPtr ring = zk::Primitives::Ring(inner, outer, segments);
    zk::ModelBuilder b;
    b.Add(*ring);
    b.Add(*ring, Vec3(0.0f), zk::IdentityQuat(), {1.0f, -1.0f, 1.0f}); // mirrored: faces down
    return std::move(b).Build();
}

const zk::Mesh& UnitDome()
{
    static const MeshPtr m = [] {
        // The upper half of a sphere: keep the triangles whose corners are all at or above the equator.
        MeshPtr s = zk::Primitives::Sphere(0.5f, 12, 8);
        std::vector<zk::MeshVertex> v = s->Vertices();
        std::vector<uint32_t> idx;
        const auto& src = s->Indices();
        // Corners on the equator may round to just below zero, hence the small tolerance. All
        // vertices are kept, so the copied indices stay valid.
        for (size_t t = 0; t + 2 < src.size(); t += 3)
            if (v[src[t]].Position.y >= -1e-4f && v[src[t + 1]].Position.y >= -1e-4f &&
                v[src[t + 2]].Position.y >= -1e-4f)
                idx.insert(idx.end(), {src[t], src[t + 1], src[t + 2]});
        return zk::Mesh::Create(std::move(v), std::move(idx));
    }();
    return *m;
}

Vec4 Shade(Vec4 c, float f)
{
    if (f <= 1.0f)
        return {c.r * f, c.g * f, c.b * f, c.a};
    float t = std::min(f - 1.0f, 1.0f);
    return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

// Angles are in degrees.
Quat Euler(float x, float y, float z)
{
    return zk::QuatFromEuler({x, y, z});
}

zk::GameObject& AddPart(zk::GameObject& parent, std::string name, const MeshPtr& mesh, Vec3 position, bool unlit,
                        bool castShadows)
{
    zk::GameObject& o = parent.scene().CreateObject(std::move(name), &parent.transform());
    o.transform().SetLocalPosition(position);
    zk::Material m;
    m.Unlit = unlit;
    auto& r = o.AddComponent<zk::MeshRenderer>(mesh, m);
    // Unlit parts cast no shadow even when the caller asks for one.
    r.CastShadows = castShadows && !unlit;
    return o;
}

zk::GameObject& AddEmpty(zk::GameObject& parent, std::string name, Vec3 position)
{
    zk::GameObject& o = parent.scene().CreateObject(std::move(name), &parent.transform());
    o.transform().SetLocalPosition(position);
    return o;
}

void AddBox(zk::ModelBuilder& b, Vec3 center, Vec3 size, Vec4 color, Quat rotation)
{
    b.Add(UnitBox(), center, rotation, size, color);
}

void AddBall(zk::ModelBuilder& b, Vec3 center, Vec3 size, Vec4 color, Quat rotation)
{
    b.Add(UnitSphere(), center, rotation, size, color);
}

namespace {
// Rotation taking +Y to `dir` (unit).
Quat FromUp(Vec3 dir)
{
    Vec3 up(0, 1, 0);
    // `dir` must have length 1 for this to be the cosine of the angle.
    float d = glm::dot(up, dir);
    if (d > 0.9999f)
        return zk::IdentityQuat();
    // Near straight up or down the cross product vanishes and normalising it would give NaN. For
    // straight down, a half turn about any level axis works.
    if (d < -0.9999f)
        return glm::angleAxis(3.14159265f, Vec3(1, 0, 0));
    Vec3 axis = glm::normalize(glm::cross(up, dir));
    return glm::angleAxis(std::acos(d), axis);
}
} // namespace

void AddSpike(zk::ModelBuilder& b, Vec3 base, Vec3 tip, float radius, Vec4 color)
{
    Vec3 d = tip - base;
    float len = glm::length(d);
    // With both ends at one point there is no direction to divide out, so nothing is added.
    if (len < 1e-5f)
        return;
    Vec3 dir = d / len;
    b.Add(UnitCone(), base + d * 0.5f, FromUp(dir), {radius * 2.0f, len, radius * 2.0f}, color);
}

void AddRod(zk::ModelBuilder& b, Vec3 from, Vec3 to, float radius, Vec4 color, bool octagon)
{
    Vec3 d = to - from;
    float len = glm::length(d);
    if (len < 1e-5f)
        return;
    // The unit shape is centred on its origin, so it goes to the midpoint and is stretched to the
    // full length along Y before being turned.
    b.Add(octagon ? UnitOctagon() : UnitCylinder(), from + d * 0.5f, FromUp(d / len), {radius * 2.0f, len, radius * 2.0f},
          color);
}

} // namespace zarvok::models
