/*
 * Merges a whole list of lamps into three meshes under one root. One pass over the lamps feeds two
 * model builders, for posts and heads, and a pair of raw vertex and index arrays for the light
 * pools; each is then turned into a single object. The pools need vertex alpha and blending of
 * their own, so they bypass the builder and get their material changed at the end.
 */
#include "scenes/models/StreetLights.h"

#include "platform/render/MeshRenderer.h"
#include "scenes/models/ModelKit.h"

#include <cmath>

namespace zarvok::models {
namespace {

constexpr int PoolSegments = 20;
constexpr Vec4 PoolCentre{1.0f, 0.78f, 0.45f, 0.55f};
constexpr Vec4 PoolEdge{1.0f, 0.7f, 0.35f, 0.0f};

uint32_t Rgba8(Vec4 c)
{
    // Clamps before scaling, so an out-of-range channel cannot spill into its neighbour's byte.
    // Red goes in the lowest byte; an alpha of 0.55 becomes 140.
    auto byte = [](float v) { return uint32_t(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// A disc on the ground that fades from its centre to nothing at its rim,
// facing up.
void AddPool(std::vector<zk::MeshVertex>& v, std::vector<uint32_t>& idx, Vec3 centre, float radius)
{
    // Earlier pools already fill the shared array, so this pool's indices must start from its
    // current size.
    const auto base = uint32_t(v.size());
    v.push_back({centre, Vec3(0, 1, 0), zk::Vec2(0.0f), Rgba8(PoolCentre)});
    for (int i = 0; i < PoolSegments; ++i) {
        const float a = 6.2831853f * float(i) / float(PoolSegments);
        // Half way out the light is still strong: a ring between centre and rim.
        v.push_back({centre + Vec3(std::cos(a), 0, std::sin(a)) * (radius * 0.45f), Vec3(0, 1, 0), zk::Vec2(0.0f),
                     Rgba8(glm::mix(PoolCentre, PoolEdge, 0.45f))});
        v.push_back({centre + Vec3(std::cos(a), 0, std::sin(a)) * radius, Vec3(0, 1, 0), zk::Vec2(0.0f),
                     Rgba8(PoolEdge)});
    }
    for (int i = 0; i < PoolSegments; ++i) {
        // After the centre, vertices come in pairs, inner then outer. The modulo closes the disc:
        // for the last segment, i = 19, nextInner is base + 1 again.
        const uint32_t inner = base + 1 + uint32_t(2 * i), outer = inner + 1;
        const uint32_t nextInner = base + 1 + uint32_t(2 * ((i + 1) % PoolSegments)), nextOuter = nextInner + 1;
        // Wound to face up: the normal is cross(c - a, b - a).
        const uint32_t tris[9] = {base, inner, nextInner, inner, outer, nextInner, outer, nextOuter, nextInner};
        for (uint32_t t : tris)
            idx.push_back(t);
    }
}

} // namespace

StreetLightParts BuildStreetLights(zk::GameObject& root, const std::vector<StreetLamp>& lamps)
{
    StreetLightParts parts;
    if (lamps.empty())
        return parts;
    zk::ModelBuilder posts, heads;
    std::vector<zk::MeshVertex> poolVertices;
    std::vector<uint32_t> poolIndices;
    for (const StreetLamp& l : lamps) {
        const Vec3 top = l.Foot + Vec3(0, LampHeight, 0);
        const Vec3 over = top + Vec3(l.Reach.x, 0, l.Reach.y);
        AddRod(posts, l.Foot, top, 0.12f, Rgb(0x37474f), true);
        AddRod(posts, top, over, 0.07f, Rgb(0x37474f));
        AddBox(heads, over - Vec3(0, 0.12f, 0), Vec3(0.6f, 0.18f, 0.6f), Rgb(0xfff1c4));
        // The height is fixed in the root's space, just above y = 0, and does not follow Foot.y.
        AddPool(poolVertices, poolIndices, Vec3(over.x, 0.09f, over.z), LampPoolRadius);
    }
    parts.Posts = &AddPart(root, "LampPosts", posts.Build());
    parts.Heads = &AddPart(root, "LampHeads", heads.Build(), Vec3(0.0f), true, false);
    zk::GameObject& pools = AddPart(root, "LampPools", zk::Mesh::Create(std::move(poolVertices), std::move(poolIndices)),
                                    Vec3(0.0f), true, false);
    auto* r = pools.GetComponent<zk::MeshRenderer>();
    // Starts from the material AddPart set up, so the unlit setting survives the switch to
    // additive blending.
    zk::Material m = r->GetMaterial();
    m.Additive = true;
    r->SetMaterial(m);
    r->ReceiveShadows = false;
    parts.Pools = &pools;
    return parts;
}

} // namespace zarvok::models
