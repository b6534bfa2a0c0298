/*
 * Loads a baked navmesh into Detour and answers position and path queries on it. Loading unpacks
 * the file, checks the tile, gives Detour its own copy and then creates a query object over the
 * mesh. Both kinds of query snap points to nearby polygons first and report failure when none is
 * close enough. They share one query object and one filter even though they are const, so each
 * sets the filter's flags before searching, and calls on the same object must not overlap.
 */
#include "platform/nav/NavMesh.h"

#include "platform/nav/NavTileCheck.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstring>

namespace zk {

NavMesh::NavMesh() : _filter(std::make_unique<dtQueryFilter>()) {}

// The query refers to the mesh, so it goes first. Both free functions accept null, which lets a
// half-loaded object be destroyed too.
NavMesh::~NavMesh()
{
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

std::unique_ptr<NavMesh> NavMesh::FromBytes(const std::vector<uint8_t>& bytes, std::string& error)
{
    NavMeshFileContents contents;
    if (!NavMeshFile::Read(bytes, contents, error))
        return nullptr;
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->_agent = contents.Agent;
    // Runs before Detour sees the bytes, because init reads the tile's structures directly out of
    // the buffer.
    if (!CheckNavTile(contents.TileData, error))
        return nullptr;
    const int size = static_cast<int>(contents.TileData.size());
    // DT_TILE_FREE_DATA makes the mesh release this buffer with dtFree, so it has to come from
    // dtAlloc; the vector's memory could not be handed over.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(size), DT_ALLOC_PERM));
    if (!data) {
        error = "out of memory loading navmesh";
        return nullptr;
    }
    std::memcpy(data, contents.TileData.data(), static_cast<size_t>(size));
    nav->_mesh = dtAllocNavMesh();
    dtStatus status = nav->_mesh ? nav->_mesh->init(data, size, DT_TILE_FREE_DATA) : DT_FAILURE;
    if (dtStatusFailed(status)) {
        dtFree(data); // not taken over by a navmesh that failed to add it
        error = (status & DT_WRONG_VERSION) ? "navmesh tile data of another Detour version"
                                            : "corrupt navmesh tile data";
        return nullptr;
    }
    nav->_query = dtAllocNavMeshQuery();
    // 2048 is the number of search nodes. A search that runs out of them ends with a partial path,
    // which FindPath can handle.
    if (!nav->_query || dtStatusFailed(nav->_query->init(nav->_mesh, 2048))) {
        error = "cannot create navmesh query";
        return nullptr;
    }
    return nav;
}

std::unique_ptr<NavMesh> NavMesh::FromFile(const std::string& path, std::string& error)
{
    std::vector<uint8_t> bytes;
    if (!NavMeshFile::LoadBytes(path, bytes, error))
        return nullptr;
    auto nav = FromBytes(bytes, error);
    // FromBytes does not know where its bytes came from, so the path is put in front of its
    // message here.
    if (!nav)
        error = path + ": " + error;
    return nav;
}

bool NavMesh::SamplePosition(Vec3 point, float radius, uint32_t areaMask, NavHit& hit) const
{
    if (!(radius >= 0.0f) || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return false;
    // Detour's flags are 16 bits wide, so higher mask bits are dropped. A mask of 0 lets no
    // polygon through and finds nothing.
    _filter->setIncludeFlags(static_cast<unsigned short>(areaMask & NavArea::AllAreas));
    const float centre[3] = {point.x, point.y, point.z};
    const float extents[3] = {radius, radius, radius};
    dtPolyRef ref = 0;
    float nearest[3];
    dtStatus status = _query->findNearestPoly(centre, extents, _filter.get(), &ref, nearest);
    // Success with a zero ref means nothing was in range.
    if (dtStatusFailed(status) || ref == 0)
        return false;
    Vec3 p(nearest[0], nearest[1], nearest[2]);
    // Detour searches a box, so its corners reach further than the radius. With radius 2, a point
    // off by 1.5 in both x and z is inside the box but 2.12 away, and is refused.
    float d = glm::length(p - point);
    if (d > radius)
        return false;
    hit.Position = p;
    hit.Distance = d;
    return true;
}

// Returns the number of corners written, the start point included, or 0 when there is no path.
// Here snap is the half size of a search box, with no distance test afterwards as in
// SamplePosition.
int NavMesh::FindPath(Vec3 from, Vec3 to, float snap, Vec3* corners, int maxCorners) const
{
    if (maxCorners <= 0 || !(snap > 0.0f))
        return 0;
    constexpr int MaxPolys = 256;
    constexpr int MaxCorners = 64;
    _filter->setIncludeFlags(static_cast<unsigned short>(NavArea::WalkableMask));
    const float extents[3] = {snap, snap, snap};
    const float a[3] = {from.x, from.y, from.z};
    const float b[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(_query->findNearestPoly(a, extents, _filter.get(), &startRef, start)) || startRef == 0)
        return 0;
    if (dtStatusFailed(_query->findNearestPoly(b, extents, _filter.get(), &endRef, end)) || endRef == 0)
        return 0;
    dtPolyRef polys[MaxPolys];
    int polyCount = 0;
    if (dtStatusFailed(_query->findPath(startRef, endRef, start, end, _filter.get(), polys, &polyCount, MaxPolys)) ||
        polyCount == 0)
        return 0;
    // A partial path ends on its last polygon, at the point nearest the goal.
    float goal[3] = {end[0], end[1], end[2]};
    // When the last polygon is the goal's own, goal stays the snapped end point.
    if (polys[polyCount - 1] != endRef)
        _query->closestPointOnPoly(polys[polyCount - 1], end, goal, nullptr);
    float straight[MaxCorners * 3];
    int count = 0;
    // Bounded by both the caller's array and the local one: asking for 100 gives at most 64. A
    // path with more corners is cut off, keeping those nearest the start.
    const int limit = maxCorners < MaxCorners ? maxCorners : MaxCorners;
    if (dtStatusFailed(_query->findStraightPath(start, goal, polys, polyCount, straight, nullptr, nullptr, &count,
                                                limit)))
        return 0;
    for (int i = 0; i < count; ++i)
        corners[i] = Vec3(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return count;
}

} // namespace zk
