/*
 * Rasterises a model in two passes over the same renderers. The first measures the model on the
 * viewer's axes, which fixes one scale and centre; the second projects and lights the vertices
 * with them and fills triangles against a depth buffer. A last step turns the samples into bytes.
 * Both passes must skip the same renderers, or the framing would not match what is drawn.
 */
#include "platform/render/Snapshot.h"

#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk {
namespace {

// Samples per pixel along each side: 1 keeps a picture to a few million
// instructions, which the splash can afford; edges are then not smoothed.
constexpr int Supersample = 1;

struct Projected {
    Vec3 Screen; // x, y in pixels, z depth (bigger is nearer)
    Vec3 Color;  // lit
};

// Red sits in the lowest byte and alpha is dropped: 0xff0080ff gives 255, 128, 0 before the
// division.
Vec3 Unpack(uint32_t rgba)
{
    return Vec3(static_cast<float>(rgba & 0xffu), static_cast<float>((rgba >> 8) & 0xffu),
                static_cast<float>((rgba >> 16) & 0xffu)) /
           255.0f;
}

// Shown when the root is: every object from it up to the root is active.
bool ShownUnder(const GameObject& o, const GameObject& root)
{
    // The walk stops before testing the root itself, so an inactive root still gets its picture
    // while a part switched off below it stays out.
    for (const Transform* t = &o.transform(); t && &t->gameObject() != &root; t = t->Parent())
        if (!t->gameObject().ActiveSelf())
            return false;
    return true;
}

// Twice the signed area of the triangle a, b, p: the sign tells which side of the line a-b the
// point is on, and 0 means on it.
float EdgeFn(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

} // namespace

std::vector<uint8_t> Snapshot(const GameObject& root, int width, int height, const SnapshotView& view)
{
    // Negative sizes are clamped before the cast, which would otherwise wrap them to huge values.
    std::vector<uint8_t> out(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4, 0);
    if (width <= 0 || height <= 0)
        return out;
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);

    // The viewer's axes: looking at the model from `From`.
    const Vec3 forward = -glm::normalize(view.From);
    // The view direction must not be parallel to Up: the cross product would be zero and have no
    // direction to normalise.
    const Vec3 right = glm::normalize(glm::cross(forward, Up));
    const Vec3 up = glm::cross(right, forward);
    const Vec3 light = glm::normalize(view.LightFrom);

    // Frame: the model's extent on the viewer's axes.
    Vec2 lo(std::numeric_limits<float>::max());
    // The limits start inverted so that the first vertex sets both.
    Vec2 hi(std::numeric_limits<float>::lowest());
    for (const MeshRenderer* r : renderers) {
        if (!r->GetMesh() || !ShownUnder(r->gameObject(), root))
            continue;
        const Mat4& world = r->transform().LocalToWorld();
        for (const MeshVertex& v : r->GetMesh()->Vertices()) {
            const Vec3 p = Vec3(world * Vec4(v.Position, 1.0f));
            const Vec2 s(glm::dot(p, right), glm::dot(p, up));
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
    }
    // Still inverted means that no vertex was met, so the image stays transparent.
    if (lo.x > hi.x)
        return out;

    const int w = width * Supersample;
    const int h = height * Supersample;
    // The floor keeps a model seen edge-on from dividing by zero below.
    const Vec2 extent = glm::max(hi - lo, Vec2(1e-4f));
    const float usable = 1.0f - 2.0f * view.Margin;
    // One scale serves both axes, so proportions hold and the tighter side decides. With a 100 by
    // 100 image and a margin of 0.06, a model 2 wide and 4 tall gets min(44, 22) = 22 pixels per
    // unit and fills 44 by 88.
    const float scale = std::min(static_cast<float>(w) * usable / extent.x, static_cast<float>(h) * usable / extent.y);
    const Vec2 centre = (lo + hi) * 0.5f;

    // The lowest float marks a sample nothing has covered; the final step relies on it to tell
    // background from model.
    std::vector<float> depth(static_cast<size_t>(w) * static_cast<size_t>(h), std::numeric_limits<float>::lowest());
    std::vector<Vec3> color(static_cast<size_t>(w) * static_cast<size_t>(h), Vec3(0.0f));
    std::vector<Projected> verts;

    for (const MeshRenderer* r : renderers) {
        if (!r->GetMesh() || !ShownUnder(r->gameObject(), root))
            continue;
        const Mesh& mesh = *r->GetMesh();
        const Mat4& world = r->transform().LocalToWorld();
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling;
        // their length is restored per vertex.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
        const Vec4 tint = r->Color();
        const bool unlit = r->GetMaterial().Unlit;
        verts.clear();
        for (const MeshVertex& v : mesh.Vertices()) {
            const Vec3 p = Vec3(world * Vec4(v.Position, 1.0f));
            const Vec3 n = glm::normalize(normalMatrix * v.Normal);
            // Ambient is the floor and the light fills the rest: at 0.45, a normal facing away
            // gets 0.45, one with a dot product of 0.5 gets 0.725, and one facing the light gets
            // 1.
            const float lit = unlit ? 1.0f : view.Ambient + (1.0f - view.Ambient) * std::max(0.0f, glm::dot(n, light));
            Projected q;
            // Y is flipped because image rows run downwards, and the distance along the view is
            // negated so that nearer points have the larger depth.
            q.Screen = Vec3((glm::dot(p, right) - centre.x) * scale + static_cast<float>(w) * 0.5f,
                            (centre.y - glm::dot(p, up)) * scale + static_cast<float>(h) * 0.5f, -glm::dot(p, forward));
            q.Color = Unpack(v.Color) * Vec3(tint) * lit;
            verts.push_back(q);
        }
        const std::vector<uint32_t>& idx = mesh.Indices();
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            const Projected& a = verts[idx[t]];
            const Projected& b = verts[idx[t + 1]];
            const Projected& c = verts[idx[t + 2]];
            const Vec2 pa(a.Screen), pb(b.Screen), pc(c.Screen);
            const float area = EdgeFn(pa, pb, pc);
            // Slivers and edge-on triangles are dropped here, before the division by their area.
            if (std::abs(area) < 1e-8f)
                continue;
            // The bounding box is cut to the image, which keeps the buffer indices in range; a
            // triangle wholly outside leaves an empty span.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
            const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
            const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
            if (x0 > x1 || y0 > y1)
                continue;
            // Barycentric weights step by a constant per pixel: both windings
            // fill, so a model seen from any side is whole.
            const float inv = 1.0f / area;
            const Vec2 start(static_cast<float>(x0) + 0.5f, static_cast<float>(y0) + 0.5f);
            // These are the edge function's slopes in x and y. Dividing by the signed area makes
            // the weights positive inside for either winding.
            const float w0dx = -(pc.y - pb.y) * inv, w0dy = (pc.x - pb.x) * inv;
            const float w1dx = -(pa.y - pc.y) * inv, w1dy = (pa.x - pc.x) * inv;
            float w0row = EdgeFn(pb, pc, start) * inv;
            float w1row = EdgeFn(pc, pa, start) * inv;
            for (int y = y0; y <= y1; ++y, w0row += w0dy, w1row += w1dy) {
                float w0 = w0row;
                float w1 = w1row;
                size_t at = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x0);
                for (int x = x0; x <= x1; ++x, w0 += w0dx, w1 += w1dx, ++at) {
                    const float w2 = 1.0f - w0 - w1;
                    if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f)
                        continue;
                    // The projection has no perspective, so depth and colour can be blended
                    // linearly in screen space.
                    const float z = w0 * a.Screen.z + w1 * b.Screen.z + w2 * c.Screen.z;
                    // At equal depth the triangle drawn first stays.
                    if (z <= depth[at])
                        continue;
                    depth[at] = z;
                    color[at] = w0 * a.Color + w1 * b.Color + w2 * c.Color;
                }
            }
        }
    }

    // Down to the asked size: each pixel the average of its samples, alpha the covered share.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Vec3 sum(0.0f);
            int covered = 0;
            for (int sy = 0; sy < Supersample; ++sy)
                for (int sx = 0; sx < Supersample; ++sx) {
                    const size_t at = static_cast<size_t>(y * Supersample + sy) * static_cast<size_t>(w) +
                                      static_cast<size_t>(x * Supersample + sx);
                    if (depth[at] == std::numeric_limits<float>::lowest())
                        continue;
                    sum += color[at];
                    ++covered;
                }
            uint8_t* px = &out[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            if (covered == 0)
                continue;
            // The average is over covered samples only, so background never darkens an edge;
            // coverage goes into alpha alone.
            const Vec3 c = glm::clamp(sum / static_cast<float>(covered), Vec3(0.0f), Vec3(1.0f));
            px[0] = static_cast<uint8_t>(std::lround(c.r * 255.0f));
            px[1] = static_cast<uint8_t>(std::lround(c.g * 255.0f));
            px[2] = static_cast<uint8_t>(std::lround(c.b * 255.0f));
            // With one sample per pixel this is 255; with Supersample at 2, three covered samples
            // of four would give 191.
            px[3] = static_cast<uint8_t>(covered * 255 / (Supersample * Supersample));
        }
    return out;
}

} // namespace zk
