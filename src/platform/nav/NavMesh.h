#pragma once
// A loaded navmesh and its query object. Loaded from a baked file at level
// start; a truncated or corrupt file is refused with a message.

#include "platform/core/Math.h"
#include "platform/nav/NavArea.h"
#include "platform/nav/NavMeshFile.h"

#include <memory>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace zk {

struct NavHit {
    Vec3 Position{0.0f};
    float Distance = 0.0f;
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    static std::unique_ptr<NavMesh> FromBytes(const std::vector<uint8_t>& bytes, std::string& error);
    static std::unique_ptr<NavMesh> FromFile(const std::string& path, std::string& error);

    // The nearest point of the walkable areas in `areaMask` within `radius` of
    // `point` (a sphere); false when there is none.
    bool SamplePosition(Vec3 point, float radius, uint32_t areaMask, NavHit& hit) const;

    // The corners of the shortest walkable path from `from` to `to` (each
    // snapped to the mesh within `snap`), written into `corners` (at most
    // `maxCorners`, the last one the end). When `to` cannot be reached the path
    // ends at the reachable point nearest to it. 0 when `from` is off the mesh.
    // Allocates nothing.
    int FindPath(Vec3 from, Vec3 to, float snap, Vec3* corners, int maxCorners) const;

    const NavAgentSize& BakedAgent() const { return _agent; }
    dtNavMesh& Detour() const { return *_mesh; }

private:
    NavMesh();
    NavAgentSize _agent;
    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    std::unique_ptr<dtQueryFilter> _filter;
};

} // namespace zk
