/*
 * Keeps a scene's agents walking by pairing each registered NavAgent with an entry in a Detour
 * crowd. Loading a mesh rebuilds the crowd and places the agents in it again; each step then feeds
 * outside moves in, updates the crowd and copies positions back to the transforms. An agent's
 * `_slot` is its place in `_agents` and its `_index` its crowd entry, -1 meaning none. An agent
 * can be registered without a crowd entry, and the crowd calls then skip it.
 */
#include "platform/nav/NavService.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstring>

namespace zk {
namespace {

// How far from a requested destination a walkable point is looked for.
constexpr float TargetSearch[3] = {8.0f, 10.0f, 8.0f};

// Translates an agent's settings into Detour's. Ranges scale with the radius: at 0.4 the path
// optimization range is 12, and the query range is 1.2, 3.2 or 4.8 depending on the avoidance
// quality.
dtCrowdAgentParams ParamsOf(const NavAgent& a)
{
    dtCrowdAgentParams p;
    // Fields not set below, such as the user data pointer, stay zero.
    std::memset(&p, 0, sizeof p);
    p.radius = a.Radius();
    p.height = a.Height();
    p.maxAcceleration = a.Acceleration();
    // A stopped agent stays in the crowd with no speed of its own, so its neighbours still take
    // account of it.
    p.maxSpeed = a.IsStopped() ? 0.0f : a.Speed();
    p.pathOptimizationRange = a.Radius() * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
    switch (a.Avoidance()) {
    case AvoidanceQuality::None:
        // Neighbours are only pushed apart when they overlap: a short query range keeps that cheap.
        p.collisionQueryRange = a.Radius() * 3.0f;
        break;
    case AvoidanceQuality::Low:
        p.collisionQueryRange = a.Radius() * 8.0f;
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        // Types 0, 1 and 2 select the parameter sets that RebuildCrowd fills in.
        p.obstacleAvoidanceType = 0;
        break;
    case AvoidanceQuality::Medium:
        p.collisionQueryRange = a.Radius() * 12.0f;
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS;
        p.obstacleAvoidanceType = 1;
        break;
    case AvoidanceQuality::High:
        p.collisionQueryRange = a.Radius() * 12.0f;
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS;
        p.obstacleAvoidanceType = 2;
        break;
    }
    p.separationWeight = 2.0f;
    p.queryFilterType = 0;
    return p;
}

} // namespace

NavService::NavService(Scene&) {}

NavService::~NavService()
{
    // Agents may outlive the service, so their links to it are cut. The crowd is freed here in the
    // body, before the mesh member it points into is destroyed.
    for (NavAgent* a : _agents) {
        a->_service = nullptr;
        a->_index = -1;
        a->_slot = -1;
    }
    dtFreeCrowd(_crowd);
}

bool NavService::LoadNavMesh(const std::string& path)
{
    std::string error;
    auto mesh = NavMesh::FromFile(path, error);
    if (!mesh) {
        Log::Error("Navmesh not loaded: " + error);
        return false;
    }
    // Reached only with a complete new mesh, so a failed load leaves the current mesh and crowd
    // alone.
    SetNavMesh(std::move(mesh));
    return true;
}

bool NavService::LoadNavMesh(const std::vector<uint8_t>& bytes)
{
    std::string error;
    auto mesh = NavMesh::FromBytes(bytes, error);
    if (!mesh) {
        Log::Error("Navmesh not loaded: " + error);
        return false;
    }
    SetNavMesh(std::move(mesh));
    return true;
}

// Order matters: agents leave the old crowd while it exists, and the crowd is freed before the
// mesh it refers to. A null mesh leaves the agents registered but unplaced.
void NavService::SetNavMesh(std::unique_ptr<NavMesh> mesh)
{
    for (NavAgent* a : _agents)
        Unplace(*a);
    dtFreeCrowd(_crowd);
    _crowd = nullptr;
    _mesh = std::move(mesh);
    if (!_mesh)
        return;
    RebuildCrowd();
    for (NavAgent* a : _agents)
        Place(*a, a->transform().Position());
}

// Needs `_mesh` to be set. On failure `_crowd` is null, and stepping and placing then do nothing.
void NavService::RebuildCrowd()
{
    _crowd = dtAllocCrowd();
    // The 2.0f is the largest agent radius the crowd is set up for.
    if (!_crowd || !_crowd->init(_capacity, 2.0f, &_mesh->Detour())) {
        Log::Error("Navigation crowd could not be created");
        dtFreeCrowd(_crowd);
        _crowd = nullptr;
        return;
    }
    dtObstacleAvoidanceParams params;
    // Starts from the crowd's defaults, so only the sampling fields differ between the three sets;
    // later sets sample more finely and cost more.
    std::memcpy(&params, _crowd->getObstacleAvoidanceParams(0), sizeof params);
    const unsigned char divs[3] = {5, 5, 7}, depths[3] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        params.velBias = 0.5f;
        params.adaptiveDivs = divs[i];
        params.adaptiveRings = 2;
        params.adaptiveDepth = depths[i];
        _crowd->setObstacleAvoidanceParams(i, &params);
    }
}

bool NavService::SamplePosition(Vec3 point, float radius, uint32_t areaMask, NavHit& hit) const
{
    return _mesh && _mesh->SamplePosition(point, radius, areaMask, hit);
}

void NavService::PreUpdate() { Step(Time::DeltaTime()); }

void NavService::Step(float dt)
{
    if (!_crowd || dt <= 0.0f)
        return;
    // A version differing from the one last synced means that something else wrote the transform.
    // Placing the agent again moves its crowd entry there and requests its destination anew.
    for (NavAgent* a : _agents)
        if (a->_index >= 0 && a->transform().Version() != a->_syncedVersion) {
            // Moved by the game: continue from there.
            Unplace(*a);
            Place(*a, a->transform().Position());
        }
    _crowd->update(dt, nullptr);
    for (NavAgent* a : _agents) {
        if (a->_index < 0)
            continue;
        const dtCrowdAgent* ag = _crowd->getAgent(a->_index);
        // Agents that are not walking on the mesh, such as those placed too far from it, keep
        // their transform.
        if (!ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING)
            continue;
        Transform& t = a->transform();
        Vec3 p(ag->npos[0], ag->npos[1], ag->npos[2]);
        // Writing only real changes leaves the transform of a resting agent alone.
        if (p != t.Position())
            t.SetPosition(p);
        // Height is dropped so that agents turn without tilting. The limit is on squared speed:
        // 1e-4 means 0.01 units per second, below which the heading would be noise.
        Vec3 v(ag->vel[0], 0.0f, ag->vel[2]);
        if (a->_updateRotation && glm::dot(v, v) > 1e-4f)
            t.SetRotation(LookRotation(v));
        // Taken after both writes; otherwise the next step would mistake them for a move by the
        // game.
        a->_syncedVersion = t.Version();
    }
}

void NavService::Add(NavAgent& a)
{
    a._slot = static_cast<int>(_agents.size());
    _agents.push_back(&a);
    Place(a, a.transform().Position());
}

// Constant time: the last agent fills the gap, so the order of `_agents` is not kept. With three
// agents, removing slot 0 moves the one in slot 2 there. A second call finds `_slot` at -1 and
// returns.
void NavService::Remove(NavAgent& a)
{
    Unplace(a);
    if (a._slot < 0)
        return;
    NavAgent* last = _agents.back();
    _agents[a._slot] = last;
    last->_slot = a._slot;
    _agents.pop_back();
    // Must come last: when the agent is itself the last one, the lines above write its old slot
    // back.
    a._slot = -1;
}

// The agent must have no crowd entry yet, or the old one would be lost; callers unplace it first.
void NavService::Place(NavAgent& a, Vec3 position)
{
    a._syncedVersion = a.transform().Version();
    if (!_crowd)
        return;
    const dtCrowdAgentParams params = ParamsOf(a);
    const float p[3] = {position.x, position.y, position.z};
    int index = _crowd->addAgent(p, &params);
    if (index < 0) {
        Log::Error("Navigation crowd is full (" + std::to_string(_capacity) + " agents): '" +
                   a.gameObject().Name() + "' does not walk");
        return;
    }
    // Set before RequestTarget, which refuses an agent without an entry.
    a._index = index;
    if (a._hasDestination) {
        Vec3 snapped;
        RequestTarget(a, a._destination, snapped);
    }
}

void NavService::Unplace(NavAgent& a)
{
    if (_crowd && a._index >= 0)
        _crowd->removeAgent(a._index);
    a._index = -1;
}

void NavService::ApplyParams(NavAgent& a)
{
    if (!_crowd || a._index < 0)
        return;
    const dtCrowdAgentParams params = ParamsOf(a);
    _crowd->updateAgentParameters(a._index, &params);
}

// `snapped` is written only on success. For a stopped agent the point is still found and returned,
// but the crowd is not told to move.
bool NavService::RequestTarget(NavAgent& a, Vec3 target, Vec3& snapped)
{
    if (!_crowd || a._index < 0)
        return false;
    const float centre[3] = {target.x, target.y, target.z};
    dtPolyRef ref = 0;
    float nearest[3];
    dtStatus status =
        _crowd->getNavMeshQuery()->findNearestPoly(centre, TargetSearch, _crowd->getFilter(0), &ref, nearest);
    // The search can succeed without finding a polygon, which shows as a zero reference.
    if (dtStatusFailed(status) || ref == 0)
        return false;
    snapped = Vec3(nearest[0], nearest[1], nearest[2]);
    if (!a._stopped)
        _crowd->requestMoveTarget(a._index, ref, nearest);
    return true;
}

// Dropping the target alone would let the agent coast to rest, so its current, desired and
// adjusted velocities are cleared too.
void NavService::Halt(NavAgent& a)
{
    if (!_crowd || a._index < 0)
        return;
    _crowd->resetMoveTarget(a._index);
    dtCrowdAgent* ag = _crowd->getEditableAgent(a._index);
    for (int i = 0; i < 3; ++i)
        ag->vel[i] = ag->dvel[i] = ag->nvel[i] = 0.0f;
}

} // namespace zk
