/*
 * Turns boxes into the bytes of a single-tile navmesh. The input is checked first, then the ground
 * boxes become triangles that Recast voxelizes, filters, splits into regions and outlines as
 * polygons, which Detour packs into tile data. Obstacles never become triangles: their footprints
 * are stamped onto the compact heightfield midway. Each stage reads what the one before it built,
 * so the order is fixed, and any failing stage ends the bake with a message.
 */
#include "platform/nav/NavBake.h"

#include "platform/nav/NavArea.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

namespace zk {
namespace {

// These deleters let unique_ptr hand each Recast object back to its own free function, so every
// early return in the bake releases what was built so far.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Recast reports failures through its context; keep the first message.
class BakeContext final : public rcContext {
public:
    // True switches logging on in the base class; with it off doLog would not be called and First
    // would stay empty.
    BakeContext() : rcContext(true) {}
    std::string First;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int) override
    {
        if (category == RC_LOG_ERROR && First.empty())
            First = msg;
    }
};

// A height of zero is allowed: such a box is a flat sheet that can still be walked on. Width and
// depth must be above zero, or the footprint would have no area.
bool ValidBox(const NavBox& b)
{
    auto finite = [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    return finite(b.Center) && finite(b.Size) && std::isfinite(b.YawDegrees) && b.Size.x > 0.0f && b.Size.y >= 0.0f &&
           b.Size.z > 0.0f;
}

// Appends 8 vertices and 12 triangles. The footprint's y component holds world z, hence the order
// in which the three coordinates are pushed.
void AddBoxTriangles(const NavBox& box, std::vector<float>& verts, std::vector<int>& tris)
{
    Vec2 foot[4];
    NavBoxFootprint(box, foot);
    const float y0 = box.Center.y - box.Size.y * 0.5f, y1 = box.Center.y + box.Size.y * 0.5f;
    // Face indices count from this box's first vertex. For a second box base is 8, so the face {4,
    // 6, 5} is stored as 12, 14, 13.
    const int base = static_cast<int>(verts.size() / 3);
    for (float y : {y0, y1})
        for (const Vec2& c : foot) {
            verts.push_back(c.x);
            verts.push_back(y);
            verts.push_back(c.y);
        }
    // Corners 0..3 below, 4..7 above; faces wound so that their normals point outwards.
    static const int faces[12][3] = {{4, 6, 5}, {4, 7, 6}, {0, 1, 2}, {0, 2, 3}, {0, 4, 5}, {0, 5, 1},
                                     {1, 5, 6}, {1, 6, 2}, {2, 6, 7}, {2, 7, 3}, {3, 7, 4}, {3, 4, 0}};
    for (const auto& f : faces)
        for (int k : f)
            tris.push_back(base + k);
}

} // namespace

// Ground triangles and obstacle cut-outs both take their corners from here, so a yaw means the
// same for either. Example: size 4 by 2 at the origin with yaw 90 puts corner 0, locally (-2, -1),
// at x = -1, z = 2.
void NavBoxFootprint(const NavBox& box, Vec2 corners[4])
{
    const float a = glm::radians(box.YawDegrees);
    const float c = std::cos(a), s = std::sin(a);
    const float hx = box.Size.x * 0.5f, hz = box.Size.z * 0.5f;
    // Counter-clockwise seen from above in the engine's left-handed axes.
    const Vec2 local[4] = {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}};
    for (int i = 0; i < 4; ++i) {
        // Yaw turns +z toward +x, as the transforms do.
        corners[i] = Vec2(box.Center.x + local[i].x * c + local[i].y * s, box.Center.z - local[i].x * s + local[i].y * c);
    }
}

// The output file is assigned only at the very end, so a failed bake leaves it as it was and fills
// in error instead.
bool BakeNavMesh(const NavBakeInput& input, std::vector<uint8_t>& file, std::string& error)
{
    const NavBakeSettings& s = input.Settings;
    if (input.Ground.empty()) {
        error = "nothing to walk on: no ground boxes";
        return false;
    }
    for (const NavBox& b : input.Ground)
        if (!ValidBox(b)) {
            error = "a ground box has a non-finite value or a non-positive size";
            return false;
        }
    for (const NavBox& b : input.Obstacles)
        if (!ValidBox(b)) {
            error = "an obstacle box has a non-finite value or a non-positive size";
            return false;
        }
    // The negated comparisons also refuse NaN, which would pass a plain "less than or equal to
    // zero" test.
    if (!(s.CellSize > 0.0f) || !(s.CellHeight > 0.0f) || !(s.Agent.Radius >= 0.0f) || !(s.Agent.Height > 0.0f) ||
        !(s.Agent.MaxClimb >= 0.0f)) {
        error = "cell and agent sizes must be positive";
        return false;
    }

    std::vector<float> verts;
    std::vector<int> tris;
    for (const NavBox& b : input.Ground)
        AddBoxTriangles(b, verts, tris);
    const int nv = static_cast<int>(verts.size() / 3), nt = static_cast<int>(tris.size() / 3);

    rcConfig cfg{};
    cfg.cs = s.CellSize;
    cfg.ch = s.CellHeight;
    cfg.walkableSlopeAngle = s.MaxSlopeDegrees;
    // Sizes become whole cells, rounded towards caution: height and radius up, climb down. With
    // cells of 0.3 by 0.2, a height of 2 gives 10, a climb of 0.5 gives 2 and a radius of 0.4
    // gives 2, which is 0.6 units of clearance.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.Agent.Height / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.Agent.MaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.Agent.Radius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.MaxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = s.MaxEdgeError;
    cfg.minRegionArea = static_cast<int>(s.MinRegionArea);
    cfg.mergeRegionArea = static_cast<int>(s.MergeRegionArea);
    // Detour polygons hold at most six vertices, and dtCreateNavMeshData refuses more.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    // The bounds come from the ground alone, so obstacles reaching beyond it do not enlarge the
    // grid. The top is then raised by one agent height to leave headroom over the highest ground.
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    cfg.bmax[1] += s.Agent.Height;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Checked before the heightfield is allocated, since its memory grows with width times height.
    // At a cell size of 0.3 the limit is about 2457 units a side.
    if (cfg.width > 8192 || cfg.height > 8192) {
        error = "level too large for one tile at this cell size (" + std::to_string(cfg.width) + " x " +
                std::to_string(cfg.height) + " cells)";
        return false;
    }

    BakeContext ctx;
    // Returns false so that a step can report and leave in one statement. The text reads like
    // "bake failed at regions: " followed by Recast's first error, if it logged one.
    auto fail = [&](const char* step) {
        error = std::string("bake failed at ") + step + (ctx.First.empty() ? "" : ": " + ctx.First);
        return false;
    };

    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("heightfield");
    // All triangles start as null area and only those within the slope limit are marked. Box sides
    // and undersides thus stay solid without being walkable.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return fail("rasterizing");
    // This filter can make low spans walkable, while the next two only take walkability away. They
    // run after it so that they also judge the spans it added.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return fail("compact heightfield");
    // Later steps read only the compact form, so the larger structure is released early.
    solid.reset();

    // Building footprints become null area before erosion, so agents keep their radius from them.
    for (const NavBox& b : input.Obstacles) {
        Vec2 foot[4];
        NavBoxFootprint(b, foot);
        // Only x and z of these points matter; the height range is passed separately as bottom and
        // top.
        float poly[12];
        for (int i = 0; i < 4; ++i) {
            poly[i * 3] = foot[i].x;
            poly[i * 3 + 1] = 0.0f;
            poly[i * 3 + 2] = foot[i].y;
        }
        // The cut reaches one agent height past the box both ways. A box centred at y = 2 and 4
        // high, with an agent height of 2, clears from -2 to 6.
        const float bottom = b.Center.y - b.Size.y * 0.5f - s.Agent.Height;
        const float top = b.Center.y + b.Size.y * 0.5f + s.Agent.Height;
        rcMarkConvexPolyArea(&ctx, poly, 4, bottom, top, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return fail("erosion");
    // Regions are grown from the distance field, so that must exist first. The border is 0 because
    // a lone tile has no neighbours to match.
    if (!rcBuildDistanceField(&ctx, *chf) || !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("regions");

    std::unique_ptr<rcContourSet, ContourFree> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return fail("contours");
    std::unique_ptr<rcPolyMesh, PolyMeshFree> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh))
        return fail("polygons");
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    // Surface heights are sampled from the compact heightfield, which is why it is still alive
    // here.
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return fail("detail mesh");
    // Tested here because Detour would refuse an empty mesh too, but without saying why.
    if (mesh->npolys == 0) {
        error = "nothing walkable is left (obstacles cover the ground, or the agent does not fit)";
        return false;
    }
    if (mesh->nverts >= 0xffff) {
        error = "too many navmesh vertices for one tile; use a larger cell size";
        return false;
    }

    // Recast's walkable id is 63, too large for a shift into 16-bit flags, so it is mapped to 0
    // before the shift and the flag becomes 1. A polygon left with no flags would match no query
    // filter.
    for (int i = 0; i < mesh->npolys; ++i) {
        if (mesh->areas[i] == RC_WALKABLE_AREA)
            mesh->areas[i] = NavArea::Walkable;
        mesh->flags[i] = static_cast<unsigned short>(1u << mesh->areas[i]);
    }

    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.Agent.Height;
    params.walkableRadius = s.Agent.Radius;
    params.walkableClimb = s.Agent.MaxClimb;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "bake failed at Detour tile data";
        return false;
    }
    file = NavMeshFile::Write(s.Agent, data, static_cast<size_t>(size));
    // Detour allocated the tile data, so its own free function must release it, after Write has
    // used it.
    dtFree(data);
    return true;
}

} // namespace zk
