// Tiles whose checksum is right but whose insides are damaged: every index
// Detour follows is checked before Detour sees the tile, and nothing that is
// let through can make a query read out of bounds (the suite runs under ASan).

#include "NavTestLevel.h"

#include "platform/core/Random.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavTileCheck.h"

#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace zk::test {
namespace {

long long Align4(long long n) { return (n + 3) & ~3LL; }

// Byte offsets of the tile's arrays, as Detour lays them out.
struct Layout {
    explicit Layout(const dtMeshHeader& h)
    {
        long long at = Align4(sizeof(dtMeshHeader));
        Verts = at;
        at += Align4(12LL * h.vertCount);
        Polys = at;
        at += Align4(static_cast<long long>(sizeof(dtPoly)) * h.polyCount);
        at += Align4(static_cast<long long>(sizeof(dtLink)) * h.maxLinkCount);
        DetailMeshes = at;
        at += Align4(static_cast<long long>(sizeof(dtPolyDetail)) * h.detailMeshCount);
        at += Align4(12LL * h.detailVertCount);
        DetailTris = at;
        at += Align4(4LL * h.detailTriCount);
        BvNodes = at;
    }
    long long Verts, Polys, DetailMeshes, DetailTris, BvNodes;
};

struct Tile {
    NavAgentSize Agent;
    std::vector<uint8_t> Data;
    dtMeshHeader Header() const
    {
        dtMeshHeader h;
        std::memcpy(&h, Data.data(), sizeof h);
        return h;
    }
    template <class T>
    void Edit(long long offset, const std::function<void(T&)>& change)
    {
        T v;
        std::memcpy(&v, Data.data() + offset, sizeof v);
        change(v);
        std::memcpy(Data.data() + offset, &v, sizeof v);
    }
    // A file with a fresh, correct checksum around the damaged tile.
    std::vector<uint8_t> File() const { return NavMeshFile::Write(Agent, Data.data(), Data.size()); }
};

Tile GoodTile()
{
    NavMeshFileContents contents;
    std::string error;
    EXPECT_TRUE(NavMeshFile::Read(BakeSmallLevel(), contents, error)) << error;
    return {contents.Agent, contents.TileData};
}

// Queries that walk every part of a tile: the tree, polygons, neighbours and
// the detail mesh.
void Exercise(const NavMesh& nav)
{
    NavHit hit;
    for (float x = -20.0f; x <= 20.0f; x += 5.0f)
        for (float z = -20.0f; z <= 20.0f; z += 5.0f)
            (void)nav.SamplePosition(Vec3(x, 0.0f, z), 3.0f, NavArea::AllAreas, hit);
    Vec3 corners[16];
    (void)nav.FindPath(Vec3(-15.0f, 0.0f, -15.0f), Vec3(15.0f, 0.0f, 15.0f), 2.0f, corners, 16);
}

TEST(NavTileCheckTest, EachDamagedIndexIsRefusedWithoutReachingDetour)
{
    const Tile good = GoodTile();
    const dtMeshHeader h = good.Header();
    ASSERT_GT(h.polyCount, 1);
    ASSERT_GT(h.bvNodeCount, 1) << "the small level is baked with a tree";
    const Layout at(h);
    std::string error;
    ASSERT_TRUE(CheckNavTile(good.Data, error)) << error;

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const long long lastPoly = at.Polys + static_cast<long long>(sizeof(dtPoly)) * (h.polyCount - 1);
    struct Case {
        const char* What;
        std::function<void(Tile&)> Damage;
    } cases[] = {
        {"vertex index", [&](Tile& t) { t.Edit<dtPoly>(at.Polys, [&](dtPoly& p) { p.verts[1] = 0xfff0; }); }},
        {"vertex count", [&](Tile& t) { t.Edit<dtPoly>(lastPoly, [](dtPoly& p) { p.vertCount = 7; }); }},
        {"vertex count", [&](Tile& t) { t.Edit<dtPoly>(at.Polys, [](dtPoly& p) { p.vertCount = 0; }); }},
        {"neighbour", [&](Tile& t) { t.Edit<dtPoly>(at.Polys, [&](dtPoly& p) { p.neis[0] = 0x7000; }); }},
        {"type", [&](Tile& t) { t.Edit<dtPoly>(at.Polys, [](dtPoly& p) { p.setType(3); }); }},
        {"detail mesh", [&](Tile& t) { t.Edit<dtPolyDetail>(at.DetailMeshes, [](dtPolyDetail& d) { d.triBase = 1u << 30; }); }},
        {"detail mesh", [&](Tile& t) { t.Edit<dtPolyDetail>(at.DetailMeshes, [](dtPolyDetail& d) { d.vertBase = 0xffffff00u; }); }},
        {"detail triangle", [&](Tile& t) { t.Data[static_cast<size_t>(at.DetailTris)] = 250; }},
        {"detail triangle", [&](Tile& t) { t.Edit<dtPolyDetail>(at.DetailMeshes, [](dtPolyDetail& d) { d.triCount = 0; }); }},
        {"tree node", [&](Tile& t) { t.Edit<dtBVNode>(at.BvNodes, [&](dtBVNode& n) { n.i = h.polyCount + 5; }); }},
        {"tree node", [&](Tile& t) { t.Edit<dtBVNode>(at.BvNodes, [&](dtBVNode& n) { n.i = -(h.bvNodeCount + 3); }); }},
        {"tree node", [&](Tile& t) { t.Edit<dtBVNode>(at.BvNodes, [](dtBVNode& n) { n.i = std::numeric_limits<int>::min(); }); }},
        {"vertex", [&](Tile& t) { t.Edit<float>(at.Verts + 4, [&](float& f) { f = nan; }); }},
        {"vertex", [&](Tile& t) { t.Edit<float>(at.Verts, [&](float& f) { f = 3.0e38f; }); }},
        {"degenerate detail triangle", [&](Tile& t) {
             const auto i = static_cast<size_t>(at.DetailTris);
             t.Data[i + 1] = t.Data[i];
         }},
        {"bound", [&](Tile& t) { t.Edit<dtMeshHeader>(0, [&](dtMeshHeader& m) { m.bvQuantFactor = nan; }); }},
        {"off-mesh", [&](Tile& t) { t.Edit<dtMeshHeader>(0, [](dtMeshHeader& m) { m.offMeshBase = -1; }); }},
        {"count", [&](Tile& t) { t.Edit<dtMeshHeader>(0, [](dtMeshHeader& m) { m.polyCount = -1; }); }},
        {"links", [&](Tile& t) {
             // No links at all, with the bytes they took dropped so the size still matches.
             t.Edit<dtMeshHeader>(0, [](dtMeshHeader& m) { m.maxLinkCount = 0; });
             const long long links = at.Polys + Align4(static_cast<long long>(sizeof(dtPoly)) * h.polyCount);
             t.Data.erase(t.Data.begin() + links, t.Data.begin() + links + Align4(12LL * h.maxLinkCount));
         }},
    };
    for (const Case& c : cases) {
        Tile bad = good;
        c.Damage(bad);
        EXPECT_FALSE(CheckNavTile(bad.Data, error)) << c.What;
        EXPECT_EQ(NavMesh::FromBytes(bad.File(), error), nullptr) << c.What;
        EXPECT_NE(error.find("corrupt navmesh tile"), std::string::npos) << c.What << ": " << error;
    }
}

TEST(NavTileCheckTest, RandomDamageIsRefusedOrHarmless)
{
    // Whatever the damage, a tile either is refused or answers every query
    // inside its own arrays.
    const Tile good = GoodTile();
    Rng rng(2024);
    int refused = 0;
    constexpr int Trials = 1500;
    for (int trial = 0; trial < Trials; ++trial) {
        Tile bad = good;
        const int flips = rng.Range(1, 9);
        for (int f = 0; f < flips; ++f) {
            const size_t i = static_cast<size_t>(rng.Range(0, static_cast<int>(bad.Data.size())));
            bad.Data[i] = static_cast<uint8_t>(rng.Range(0, 256));
        }
        std::string error;
        auto nav = NavMesh::FromBytes(bad.File(), error);
        if (!nav) {
            ++refused;
            continue;
        }
        Exercise(*nav);
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, Trials) << "some harmless damage (a height, a flag) is let through";
}

} // namespace
} // namespace zk::test
