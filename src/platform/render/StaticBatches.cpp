#include "platform/render/StaticBatches.h"

#include "platform/core/Transform.h"
#include "platform/render/MeshMerge.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zk {
namespace {

uint64_t Mix(uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

uint64_t HashOf(const MeshRenderer& r, const Mat4& world)
{
    // The pose is hashed too: a new renderer at a freed address with the same
    // versions still changes the signature unless it stands exactly there.
    uint64_t h = Mix(uint64_t(reinterpret_cast<uintptr_t>(&r)));
    h = Mix(h ^ r.GetMesh()->Id());
    h = Mix(h ^ (uint64_t(r.transform().Version()) << 32 | r.LookVersion()));
    uint32_t bits[16];
    std::memcpy(bits, &world[0][0], sizeof bits);
    for (uint32_t b : bits)
        h = Mix(h ^ b);
    return h;
}

constexpr int32_t WideCell = 0x7fff;

} // namespace

void StaticBatches::Begin()
{
    for (Cell& c : _cells) {
        c.Next.clear();
        c.NextSignature = 0;
    }
    _rebuilt = 0;
}

StaticBatches::Cell& StaticBatches::Find(uint64_t key)
{
    for (Cell& c : _cells)
        if (c.Out.Key == key)
            return c;
    Cell& c = _cells.emplace_back();
    c.Out.Key = key;
    return c;
}

void StaticBatches::Add(const MeshRenderer& r, const Mat4& world, Vec3 center, float radius, uint32_t flags)
{
    int32_t cx = WideCell, cz = WideCell;
    if (radius <= CellSize * 0.5f) {
        cx = std::clamp(int32_t(std::floor(center.x / CellSize)), -WideCell + 1, WideCell - 1);
        cz = std::clamp(int32_t(std::floor(center.z / CellSize)), -WideCell + 1, WideCell - 1);
    }
    const uint32_t texture = r.GetMaterial().Texture;
    const uint64_t key = uint64_t(uint16_t(cx)) | uint64_t(uint16_t(cz)) << 16 | uint64_t(flags & 0xffu) << 32 |
                         uint64_t(texture & 0xffffffu) << 40;
    Cell& cell = Find(key);
    cell.Out.Texture = texture;
    cell.Out.Flags = flags;
    cell.Next.push_back({&r, &world});
    // Summed, so the order the renderers come in does not matter.
    cell.NextSignature += HashOf(r, world);
}

void StaticBatches::Merge(Cell& cell)
{
    _vertices.clear();
    _indices.clear();
    for (const Member& m : cell.Next)
        AppendBaked(*m.Renderer->GetMesh(), *m.World, m.Renderer->GetMaterial().Color, _vertices, _indices);
    // Handed over, not copied: merges are rare and the scratch would otherwise
    // keep the largest cell's size for the rest of the run.
    cell.Out.Mesh = Mesh::Create(std::move(_vertices), std::move(_indices));
    _vertices = {};
    _indices = {};
    cell.Out.Center = cell.Out.Mesh->LocalBounds().Center();
    cell.Out.Radius = cell.Out.Mesh->BoundingRadius();
    cell.Out.Members = cell.Next.size();
    cell.Signature = cell.NextSignature;
    ++_rebuilt;
}

void StaticBatches::End()
{
    std::erase_if(_cells, [](const Cell& c) { return c.Next.empty(); });
    _chunks.clear();
    for (Cell& c : _cells) {
        if (!c.Out.Mesh || c.Signature != c.NextSignature || c.Out.Members != c.Next.size())
            Merge(c);
        _chunks.push_back(c.Out);
    }
}

} // namespace zk
