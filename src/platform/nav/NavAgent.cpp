/*
 * Keeps one agent's settings and goal, and passes changes to the scene's NavService, which owns
 * the crowd. Two states gate the methods: a null _service means the agent was never enabled, and a
 * negative _index means it has no place in the crowd. Setters store the value first and then ask
 * the service to apply it, so they also work before enabling. The queries read the live crowd
 * agent and fall back to stored values without one.
 */
#include "platform/nav/NavAgent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavService.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace zk {

// A negative _slot means the agent is in no service list, so there is nothing to take it out of.
NavAgent::~NavAgent()
{
    if (_service && _slot >= 0)
        _service->Remove(*this);
}

void NavAgent::OnEnable()
{
    _stopped = false;
    _hasDestination = false;
    _service = &gameObject().scene().Service<NavService>();
    _service->Add(*this);
}

void NavAgent::OnDisable()
{
    if (_service)
        _service->Remove(*this);
}

bool NavAgent::SetDestination(Vec3 target)
{
    if (!_service)
        return false;
    // The raw target is stored, not a snapped one, and true here only means that it was noted.
    if (_index < 0) {
        // Not on a navmesh yet: walk there once placed.
        _destination = target;
        _hasDestination = true;
        return true;
    }
    Vec3 snapped;
    // A failed request returns before the fields are written, which is what keeps the old
    // destination.
    if (!_service->RequestTarget(*this, target, snapped))
        return false;
    _destination = snapped;
    _hasDestination = true;
    return true;
}

void NavAgent::ResetPath()
{
    _hasDestination = false;
    if (_service)
        _service->Halt(*this);
}

void NavAgent::SetStopped(bool stopped)
{
    if (_stopped == stopped)
        return;
    _stopped = stopped;
    if (!_service)
        return;
    _service->ApplyParams(*this);
    if (stopped) {
        _service->Halt(*this);
    } else if (_hasDestination) {
        // The snapped point goes unused, as _destination must stay the goal that was set.
        Vec3 snapped;
        _service->RequestTarget(*this, _destination, snapped);
    }
}

bool NavAgent::Warp(Vec3 position)
{
    if (!_service || !_service->Crowd() || _index < 0)
        return false;
    dtCrowd& crowd = *_service->Crowd();
    const float centre[3] = {position.x, position.y, position.z};
    dtPolyRef ref = 0;
    float nearest[3];
    dtStatus status =
        crowd.getNavMeshQuery()->findNearestPoly(centre, crowd.getQueryHalfExtents(), crowd.getFilter(0), &ref, nearest);
    if (dtStatusFailed(status) || ref == 0)
        return false;
    // The new point is found before the agent is taken out, so a failed warp leaves it where it
    // was. It is placed again from the transform, which therefore has to be moved first.
    _service->Unplace(*this);
    transform().SetPosition(Vec3(nearest[0], nearest[1], nearest[2]));
    _service->Place(*this, transform().Position());
    return true;
}

void NavAgent::SetSpeed(float speed)
{
    // Written so that NaN fails the test too: -2 and NaN both become 0.
    _speed = speed > 0.0f ? speed : 0.0f;
    ParamsChanged();
}

void NavAgent::SetAcceleration(float acceleration)
{
    _acceleration = acceleration > 0.0f ? acceleration : 0.0f;
    ParamsChanged();
}

void NavAgent::SetRadius(float radius)
{
    _radius = radius > 0.0f ? radius : 0.01f;
    ParamsChanged();
}

void NavAgent::SetHeight(float height)
{
    _height = height > 0.0f ? height : 0.01f;
    ParamsChanged();
}

void NavAgent::SetAvoidance(AvoidanceQuality quality)
{
    _avoidance = quality;
    ParamsChanged();
}

void NavAgent::ParamsChanged()
{
    if (_service)
        _service->ApplyParams(*this);
}

bool NavAgent::IsOnNavMesh() const
{
    if (!_service || !_service->Crowd() || _index < 0)
        return false;
    return _service->Crowd()->getAgent(_index)->state != DT_CROWDAGENT_STATE_INVALID;
}

Vec3 NavAgent::Velocity() const
{
    if (!_service || !_service->Crowd() || _index < 0)
        return Vec3(0.0f);
    const float* v = _service->Crowd()->getAgent(_index)->vel;
    return Vec3(v[0], v[1], v[2]);
}

float NavAgent::RemainingDistance() const
{
    if (!_hasDestination)
        return 0.0f;
    Vec3 here = transform().Position();
    if (!_service || !_service->Crowd() || _index < 0)
        return glm::length(_destination - here);
    // The corners start from the crowd's own position, so that replaces the transform's here.
    const dtCrowdAgent* ag = _service->Crowd()->getAgent(_index);
    here = Vec3(ag->npos[0], ag->npos[1], ag->npos[2]);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0)
        return glm::length(_destination - here);
    // Along the corners that the crowd has straightened; past the last known one, in a straight line.
    float d = 0.0f;
    Vec3 previous = here;
    for (int i = 0; i < ag->ncorners; ++i) {
        Vec3 corner(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]);
        d += glm::length(corner - previous);
        previous = corner;
    }
    // The end flag marks a last corner that is the target itself. From (0,0,0) with corners
    // (3,0,0) and (3,0,4) the sum is 7; without the flag and with the destination at (3,0,10), 6
    // more are added, giving 13.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        d += glm::length(_destination - previous);
    return d;
}

} // namespace zk
