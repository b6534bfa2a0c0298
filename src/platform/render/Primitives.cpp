/*
 * Generates the basic shapes as triangle meshes centred on the origin. Each function raises its
 * segment counts to a workable minimum, fills a local Builder from quads, discs, lathed profiles
 * or its own grid, and hands the arrays to Mesh::Create through Done. Round shapes repeat their
 * first column of vertices at the end, so neighbours are found by adding one, without wrapping,
 * and the texture can run from 0 to 1.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>

namespace zk::Primitives {
namespace {

constexpr float Pi = 3.14159265358979f;

// Collects vertices and indices for one shape. Pieces can be added in turn because each one
// indexes from the vertex count it found at its start.
struct Builder {
    std::vector<MeshVertex> V;
    std::vector<uint32_t> I;

    // Returns the new vertex's index for use in Tri. The colour is white, so it leaves the
    // material's colour unchanged.
    uint32_t Add(Vec3 p, Vec3 n, Vec2 uv)
    {
        V.push_back({p, n, uv, 0xffffffffu});
        return static_cast<uint32_t>(V.size() - 1);
    }
    void Tri(uint32_t a, uint32_t b, uint32_t c) { I.insert(I.end(), {a, b, c}); }

    // A rectangle facing `n`; `v` is its upward direction and `u = n x v` its
    // rightward one, as seen from the front, so the winding faces outward.
    void Quad(Vec3 center, Vec3 n, Vec3 v, float halfU, float halfV)
    {
        // For the face toward -Z, n = (0, 0, -1) and v = (0, 1, 0) give u = (1, 0, 0). Both n and
        // v must be unit length and perpendicular, or the half sizes come out wrong.
        Vec3 u = glm::cross(n, v) * halfU;
        v *= halfV;
        // Four new vertices per quad, so adjoining faces keep their own normals and the edge stays
        // hard.
        uint32_t a = Add(center - u - v, n, {0, 1});
        uint32_t b = Add(center + u - v, n, {1, 1});
        uint32_t c = Add(center + u + v, n, {1, 0});
        uint32_t d = Add(center - u + v, n, {0, 0});
        Tri(a, b, c);
        Tri(a, c, d);
    }

    // Disc in the XZ plane at height y, facing up or down.
    void Disc(float radius, float y, bool up, int segments)
    {
        Vec3 n(0, up ? 1.0f : -1.0f, 0);
        uint32_t centre = Add({0, y, 0}, n, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(V.size());
        for (int s = 0; s <= segments; ++s) {
            float t = 2.0f * Pi * float(s) / float(segments);
            Vec2 cs(std::cos(t), std::sin(t));
            Add({radius * cs.x, y, radius * cs.y}, n, {0.5f + 0.5f * cs.x, 0.5f - 0.5f * cs.y});
        }
        for (int s = 0; s < segments; ++s) {
            uint32_t a = first + uint32_t(s), b = a + 1;
            // The rim runs from +X toward +Z, which makes centre, a, b face up; the lower side
            // needs the reverse.
            if (up)
                Tri(centre, a, b);
            else
                Tri(centre, b, a);
        }
    }

    // Surface of revolution about Y. `profile` runs from bottom to top:
    // x = radius, y = height, and (z, w) the normal's radial and up parts.
    void Lathe(const std::vector<Vec4>& profile, int segments)
    {
        // The profile needs at least two rows, because the texture coordinate divides by rows - 1,
        // and each row needs a nonzero normal to normalize.
        uint32_t first = static_cast<uint32_t>(V.size());
        const int rows = static_cast<int>(profile.size());
        for (int r = 0; r < rows; ++r) {
            const Vec4& p = profile[size_t(r)];
            for (int s = 0; s <= segments; ++s) {
                float t = 2.0f * Pi * float(s) / float(segments);
                Vec2 cs(std::cos(t), std::sin(t));
                Vec3 n = glm::normalize(Vec3(p.z * cs.x, p.w, p.z * cs.y));
                Add({p.x * cs.x, p.y, p.x * cs.y}, n,
                    {float(s) / float(segments), 1.0f - float(r) / float(rows - 1)});
            }
        }
        const uint32_t stride = uint32_t(segments) + 1;
        for (int r = 0; r + 1 < rows; ++r) {
            bool bottomPoint = profile[size_t(r)].x <= 0.0f;
            bool topPoint = profile[size_t(r) + 1].x <= 0.0f;
            for (int s = 0; s < segments; ++s) {
                // With first = 0 and 8 segments the stride is 9, so row 1, segment 2 gives a = 11,
                // b = 12, d = 20 and c = 21.
                uint32_t a = first + uint32_t(r) * stride + uint32_t(s);
                uint32_t b = a + 1, d = a + stride, c = d + 1;
                // In a row of radius zero all vertices coincide. At the bottom a equals b, at the
                // top c equals d, so the triangle using both has no area and is left out.
                if (!bottomPoint)
                    Tri(a, b, c);
                if (!topPoint)
                    Tri(a, c, d);
            }
        }
    }

    // Moves the arrays out, so it must be the builder's last call.
    MeshPtr Done() { return Mesh::Create(std::move(V), std::move(I)); }
};

int AtLeast(int v, int min) { return std::max(v, min); }

} // namespace

MeshPtr Box(Vec3 size)
{
    Builder b;
    // A negative size gives the same box as its positive one, since a negative half size would
    // flip the winding.
    Vec3 h = glm::abs(size) * 0.5f;
    b.Quad({0, 0, -h.z}, {0, 0, -1}, {0, 1, 0}, h.x, h.y);
    b.Quad({0, 0, h.z}, {0, 0, 1}, {0, 1, 0}, h.x, h.y);
    // On the X faces the rightward direction lies along Z, hence h.z as the half width.
    b.Quad({h.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, h.z, h.y);
    b.Quad({-h.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, h.z, h.y);
    b.Quad({0, h.y, 0}, {0, 1, 0}, {0, 0, 1}, h.x, h.z);
    b.Quad({0, -h.y, 0}, {0, -1, 0}, {0, 0, -1}, h.x, h.z);
    return b.Done();
}

MeshPtr Cylinder(float radius, float height, int segments)
{
    segments = AtLeast(segments, 3);
    Builder b;
    float h = height * 0.5f;
    // Side and caps have separate rim vertices: the side's normals point outward, the caps' up or
    // down, which keeps the rim sharp.
    b.Lathe({{radius, -h, 1, 0}, {radius, h, 1, 0}}, segments);
    b.Disc(radius, h, true, segments);
    b.Disc(radius, -h, false, segments);
    return b.Done();
}

MeshPtr Cone(float radius, float height, int segments)
{
    segments = AtLeast(segments, 3);
    Builder b;
    float h = height * 0.5f;
    // Perpendicular to the slope, which runs inward by radius while rising by height: radius 3 and
    // height 4 give (0.8, 0.6).
    Vec2 n = glm::normalize(Vec2(height, radius));
    b.Lathe({{radius, -h, n.x, n.y}, {0, h, n.x, n.y}}, segments);
    b.Disc(radius, -h, false, segments);
    return b.Done();
}

MeshPtr Sphere(float radius, int segments, int rings)
{
    segments = AtLeast(segments, 3);
    rings = AtLeast(rings, 2);
    std::vector<Vec4> profile;
    for (int r = 0; r <= rings; ++r) {
        float phi = -0.5f * Pi + Pi * float(r) / float(rings);
        // Set to exactly zero at the poles, where the cosine of a rounded angle may miss it,
        // because Lathe recognises a point by its radius.
        float c = r == 0 || r == rings ? 0.0f : std::cos(phi);
        profile.push_back({radius * c, radius * std::sin(phi), c, std::sin(phi)});
    }
    Builder b;
    b.Lathe(profile, segments);
    return b.Done();
}

MeshPtr Capsule(float radius, float height, int segments, int capRings)
{
    segments = AtLeast(segments, 3);
    capRings = AtLeast(capRings, 1);
    // The height includes both caps: radius 0.5 and height 2 give half = 0.5 and poles at -1 and
    // 1. A height below the diameter yields a full sphere.
    float half = std::max(0.0f, height * 0.5f - radius);
    std::vector<Vec4> profile;
    for (int r = 0; r <= capRings; ++r) { // bottom cap, pole to equator
        float phi = -0.5f * Pi + 0.5f * Pi * float(r) / float(capRings);
        float c = r == 0 ? 0.0f : std::cos(phi);
        profile.push_back({radius * c, -half + radius * std::sin(phi), c, std::sin(phi)});
    }
    // Without a straight part the two equators are one row.
    for (int r = half > 0.0f ? 0 : 1; r <= capRings; ++r) { // top cap, equator to pole
        // With a straight part, this cap's equator row and the bottom cap's share a radius, and
        // Lathe joins them into the side wall.
        float phi = 0.5f * Pi * float(r) / float(capRings);
        float c = r == capRings ? 0.0f : std::cos(phi);
        profile.push_back({radius * c, half + radius * std::sin(phi), c, std::sin(phi)});
    }
    Builder b;
    b.Lathe(profile, segments);
    return b.Done();
}

MeshPtr Plane(Vec2 size, int subdivisions)
{
    subdivisions = AtLeast(subdivisions, 1);
    Builder b;
    // One more vertex than cells per side: 2 subdivisions make 9 vertices and 8 triangles.
    const int n = subdivisions + 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            float u = float(x) / float(subdivisions), v = float(z) / float(subdivisions);
            b.Add({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, 1.0f - v});
        }
    for (int z = 0; z < subdivisions; ++z)
        for (int x = 0; x < subdivisions; ++x) {
            uint32_t a = uint32_t(z * n + x), bb = a + 1, d = a + uint32_t(n), c = d + 1;
            // +X is right and +Z up when seen from above.
            b.Tri(a, bb, c);
            b.Tri(a, c, d);
        }
    return b.Done();
}

MeshPtr Ring(float innerRadius, float outerRadius, int segments)
{
    segments = AtLeast(segments, 3);
    // The outer radius must not be negative, as std::clamp needs its bounds in order.
    innerRadius = std::clamp(innerRadius, 0.0f, outerRadius);
    Builder b;
    for (int s = 0; s <= segments; ++s) {
        float t = 2.0f * Pi * float(s) / float(segments);
        Vec2 cs(std::cos(t), std::sin(t));
        float u = float(s) / float(segments);
        b.Add({innerRadius * cs.x, 0, innerRadius * cs.y}, {0, 1, 0}, {u, 1});
        b.Add({outerRadius * cs.x, 0, outerRadius * cs.y}, {0, 1, 0}, {u, 0});
    }
    for (int s = 0; s < segments; ++s) {
        // Inner vertices have even indices and outer ones odd: segment 1 uses 2 and 3, then 4 and
        // 5.
        uint32_t i0 = uint32_t(2 * s), o0 = i0 + 1, i1 = i0 + 2, o1 = i0 + 3;
        b.Tri(i0, o0, o1);
        b.Tri(i0, o1, i1);
    }
    return b.Done();
}

} // namespace zk::Primitives
