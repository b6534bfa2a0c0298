/*
 * Decides whether a byte buffer is a Detour tile that agrees with itself. The header's counts are
 * checked first, because TileReader derives the array offsets from them; the total must then equal
 * the buffer size, which keeps the later reads inside it. The remaining checks walk the arrays,
 * polygons before detail meshes, since the latter rely on checked vertex counts. The first failure
 * ends the check with a message, and the data is never changed.
 */
#include "platform/nav/NavTileCheck.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>

namespace zk {
namespace {

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
long long Align4(long long n) { return (n + 3) & ~3LL; }

// The tile's arrays, copied out of the byte buffer one at a time (the buffer
// carries no alignment promise).
class TileReader {
public:
    // Needs a header that passed CheckHeader, since the counts are multiplied here. Only offsets
    // are computed; nothing is read from the buffer. The buffer is held by reference and must
    // outlive the reader.
    TileReader(const std::vector<uint8_t>& data, const dtMeshHeader& h) : _data(data)
    {
        long long at = Align4(sizeof(dtMeshHeader));
        // Hands out the current offset and advances past the array. The calls below must keep the
        // order in which Detour lays out a tile, or every later offset would be wrong.
        auto next = [&](long long bytes) {
            long long start = at;
            at += Align4(bytes);
            return start;
        };
        // Three floats of four bytes each, so 10 vertices take 120 bytes.
        Verts = next(12LL * h.vertCount);
        Polys = next(static_cast<long long>(sizeof(dtPoly)) * h.polyCount);
        Links = next(static_cast<long long>(sizeof(dtLink)) * h.maxLinkCount);
        DetailMeshes = next(static_cast<long long>(sizeof(dtPolyDetail)) * h.detailMeshCount);
        DetailVerts = next(12LL * h.detailVertCount);
        DetailTris = next(4LL * h.detailTriCount);
        BvNodes = next(static_cast<long long>(sizeof(dtBVNode)) * h.bvNodeCount);
        OffMeshCons = next(static_cast<long long>(sizeof(dtOffMeshConnection)) * h.offMeshConCount);
        End = at;
    }

    // Does no bounds check: `index` must be below the count of the array at `base`, and the total
    // size must have been compared with the buffer.
    template <class T>
    T At(long long base, long long index) const
    {
        T v;
        std::memcpy(&v, _data.data() + base + index * static_cast<long long>(sizeof(T)), sizeof(T));
        return v;
    }
    float Float(long long base, long long index) const { return At<float>(base, index); }
    uint8_t Byte(long long base, long long index) const { return _data[static_cast<size_t>(base + index)]; }

    long long Verts, Polys, Links, DetailMeshes, DetailVerts, DetailTris, BvNodes, OffMeshCons, End;

private:
    const std::vector<uint8_t>& _data;
};

// Coordinates past this are no level of ours, and their squared distances
// overflow: Detour's nearest-point search then finds no edge at all.
constexpr float MaxCoordinate = 1.0e6f;

// Keeps squares near 1e12, far below the limit of a float.
bool Sane(float f) { return std::isfinite(f) && std::fabs(f) <= MaxCoordinate; }
bool Finite3(const float* p) { return Sane(p[0]) && Sane(p[1]) && Sane(p[2]); }

// Returns false so that a check can set the message and leave in one statement.
bool Fail(std::string& error, const std::string& what)
{
    error = "corrupt navmesh tile data (" + what + ")";
    return false;
}

std::string Nth(const char* what, long long i) { return std::string(what) + " " + std::to_string(i); }

bool CheckHeader(const dtMeshHeader& h, std::string& error)
{
    // Capping each count at 2^24 keeps the offset sums far inside 64 bits; a negative count would
    // move an offset backwards.
    const int counts[] = {h.vertCount, h.polyCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                          h.detailTriCount, h.bvNodeCount, h.offMeshConCount};
    for (int c : counts)
        if (c < 0 || c > (1 << 24))
            return Fail(error, "a count out of range");
    // Polygons refer to vertices and neighbours through 16-bit fields.
    if (h.polyCount > 0xffff || h.vertCount > 0xffff)
        return Fail(error, "more polygons or vertices than a tile can index");
    // Off-mesh polygons come after the ground ones. With a base of 10 and 12 polygons there is
    // room for two connections. The first two tests keep the subtraction from going negative.
    if (h.offMeshBase < 0 || h.offMeshBase > h.polyCount || h.polyCount - h.offMeshBase < h.offMeshConCount)
        return Fail(error, "off-mesh connections outside the polygons");
    // Detour threads its free list through the links, starting at the last one.
    if (h.polyCount > 0 && h.maxLinkCount == 0)
        return Fail(error, "polygons but no room for links");
    if (!Finite3(h.bmin) || !Finite3(h.bmax) || !std::isfinite(h.bvQuantFactor) || !std::isfinite(h.walkableClimb) ||
        !std::isfinite(h.walkableHeight) || !std::isfinite(h.walkableRadius))
        return Fail(error, "a bound that is not a number");
    for (int a = 0; a < 3; ++a)
        if (!(h.bmin[a] <= h.bmax[a]))
            return Fail(error, "bounds upside down");
    // The scale converts query bounds to the tree's integer units, so it matters only when there
    // are nodes.
    if (h.bvNodeCount > 0 && !(h.bvQuantFactor > 0.0f))
        return Fail(error, "a tree without a scale");
    return true;
}

// Also establishes what CheckDetail relies on: vertex counts within a polygon's fixed arrays, and
// a detail mesh for each ground polygon.
bool CheckPolys(const TileReader& t, const dtMeshHeader& h, std::string& error)
{
    for (long long i = 0; i < h.polyCount; ++i) {
        const dtPoly p = t.At<dtPoly>(t.Polys, i);
        const bool offMesh = p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
        if (p.getType() != DT_POLYTYPE_GROUND && !offMesh)
            return Fail(error, Nth("unknown type of polygon", i));
        // Type and position must agree: below the base only ground polygons, from the base on only
        // off-mesh ones.
        if (offMesh != (i >= h.offMeshBase))
            return Fail(error, Nth("off-mesh polygon out of place:", i));
        // An off-mesh connection is a segment with two ends; a ground polygon needs at least a
        // triangle.
        const int minVerts = offMesh ? 2 : 3;
        const int maxVerts = offMesh ? 2 : DT_VERTS_PER_POLYGON;
        if (p.vertCount < minVerts || p.vertCount > maxVerts)
            return Fail(error, Nth("vertex count of polygon", i));
        for (int j = 0; j < p.vertCount; ++j) {
            if (p.verts[j] >= h.vertCount)
                return Fail(error, Nth("vertex index of polygon", i));
            // With the DT_EXT_LINK bit set, the low byte names a tile side: 0x8002 is side 2.
            // Otherwise the value is a neighbour's index plus one, and 0 means no neighbour; with
            // 5 polygons, 5 is the last valid value.
            const unsigned short nei = p.neis[j];
            if (nei & DT_EXT_LINK) {
                const int dir = nei & 0xff;
                if (dir != 0xff && dir > 7)
                    return Fail(error, Nth("portal side of polygon", i));
            } else if (nei != 0 && nei - 1 >= h.polyCount) {
                return Fail(error, Nth("neighbour of polygon", i));
            }
        }
        // This test comes before the read of the detail mesh below, which would otherwise run past
        // that array.
        if (!offMesh && i >= h.detailMeshCount)
            return Fail(error, Nth("no detail mesh for polygon", i));
        // Detour's nearest-point search assumes a ground polygon has at
        // least one detail triangle.
        if (!offMesh && t.At<dtPolyDetail>(t.DetailMeshes, i).triCount == 0)
            return Fail(error, Nth("no detail triangle for polygon", i));
    }
    return true;
}

bool CheckDetail(const TileReader& t, const dtMeshHeader& h, std::string& error)
{
    for (long long i = 0; i < h.detailMeshCount; ++i) {
        const dtPolyDetail d = t.At<dtPolyDetail>(t.DetailMeshes, i);
        // Widened to 64 bits because the base is a full 32-bit value: 4294967295 plus 2 would wrap
        // to 1 and pass.
        if (static_cast<long long>(d.vertBase) + d.vertCount > h.detailVertCount)
            return Fail(error, Nth("vertices of detail mesh", i));
        if (static_cast<long long>(d.triBase) + d.triCount > h.detailTriCount)
            return Fail(error, Nth("triangles of detail mesh", i));
        // A detail mesh belongs to the polygon of the same index; its
        // triangles name the polygon's vertices first, then its own.
        if (i >= h.polyCount)
            continue;
        const dtPoly p = t.At<dtPoly>(t.Polys, i);
        for (long long k = 0; k < d.triCount; ++k) {
            int v[3];
            for (int m = 0; m < 3; ++m) {
                // A triangle takes four bytes: three corner indices, then flags, which are not
                // checked.
                v[m] = t.Byte(t.DetailTris, (d.triBase + k) * 4 + m);
                // With 4 polygon vertices and 2 of the mesh's own, indices 0 to 5 are valid. The
                // polygon's count was checked by CheckPolys.
                if (v[m] >= p.vertCount + d.vertCount)
                    return Fail(error, Nth("vertex of detail triangle", d.triBase + k));
            }
            // Three corners, so that the nearest-point search has an edge to take.
            if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2])
                return Fail(error, Nth("degenerate detail triangle", d.triBase + k));
        }
    }
    return true;
}

bool CheckTree(const TileReader& t, const dtMeshHeader& h, std::string& error)
{
    for (long long i = 0; i < h.bvNodeCount; ++i) {
        const dtBVNode n = t.At<dtBVNode>(t.BvNodes, i);
        // A value of zero or more is a leaf's polygon. A negative one is how far to jump when the
        // node's box is missed: at node 4 of 7, -3 lands on the end and passes, while -4 fails.
        // INT32_MIN is caught first because negating it overflows. A jump is at least 1, so a walk
        // moves forward.
        if (n.i >= 0) {
            if (n.i >= h.polyCount)
                return Fail(error, Nth("polygon of tree node", i));
        } else if (n.i == INT32_MIN || i + static_cast<long long>(-n.i) > h.bvNodeCount) {
            return Fail(error, Nth("skip of tree node", i));
        }
        for (int a = 0; a < 3; ++a)
            if (n.bmin[a] > n.bmax[a])
                return Fail(error, Nth("bounds of tree node", i));
    }
    return true;
}

bool CheckOffMesh(const TileReader& t, const dtMeshHeader& h, std::string& error)
{
    for (long long i = 0; i < h.offMeshConCount; ++i) {
        const dtOffMeshConnection c = t.At<dtOffMeshConnection>(t.OffMeshCons, i);
        // The polygon must be one of the off-mesh ones, not merely a valid index.
        if (c.poly < h.offMeshBase || c.poly >= h.polyCount)
            return Fail(error, Nth("polygon of off-mesh connection", i));
        // `pos` holds both end points, three floats each.
        if (!Finite3(c.pos) || !Finite3(c.pos + 3) || !std::isfinite(c.rad) || c.rad < 0.0f)
            return Fail(error, Nth("end points of off-mesh connection", i));
    }
    return true;
}

// Walks the vertices as a flat run of floats: i = 7 is the y of vertex 2, and i / 3 gives the
// number for the message.
bool CheckCoordinates(const TileReader& t, const dtMeshHeader& h, std::string& error)
{
    for (long long i = 0; i < 3LL * h.vertCount; ++i)
        if (!Sane(t.Float(t.Verts, i)))
            return Fail(error, Nth("vertex", i / 3));
    for (long long i = 0; i < 3LL * h.detailVertCount; ++i)
        if (!Sane(t.Float(t.DetailVerts, i)))
            return Fail(error, Nth("detail vertex", i / 3));
    return true;
}

} // namespace

bool CheckNavTile(const std::vector<uint8_t>& data, std::string& error)
{
    if (data.size() < sizeof(dtMeshHeader))
        return Fail(error, "shorter than its header");
    dtMeshHeader h;
    // Copied out because the buffer may not be aligned for the struct.
    std::memcpy(&h, data.data(), sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC)
        return Fail(error, "not a Detour tile");
    if (h.version != DT_NAVMESH_VERSION) {
        error = "navmesh tile data of another Detour version";
        return false;
    }
    if (!CheckHeader(h, error))
        return false;
    TileReader t(data, h);
    // Needs an exact match: a shorter buffer would be read past its end, and a longer one means
    // that the counts are wrong.
    if (t.End != static_cast<long long>(data.size()))
        return Fail(error, "its counts do not match its size");
    // Stops at the first failure, so `error` describes that one. CheckPolys must stay ahead of
    // CheckDetail.
    return CheckPolys(t, h, error) && CheckDetail(t, h, error) && CheckTree(t, h, error) &&
           CheckOffMesh(t, h, error) && CheckCoordinates(t, h, error);
}

} // namespace zk
