#pragma once
// An agent of the scene's crowd that walks its object over the navmesh: it
// drives the object's position (and, by default, turns it to face where it
// walks). Moving the object by other means (a tween, a respawn) warps the
// agent there. Switched off, it leaves the crowd; switched on again it starts
// afresh (not stopped, no destination).

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace zk {

class NavService;

// Steering cost: None walks through other agents (cheapest, for big crowds);
// the others avoid them with growing care and cost.
enum class AvoidanceQuality : uint8_t { None, Low, Medium, High };

class NavAgent : public Component {
public:
    NavAgent() = default;
    ~NavAgent() override;

    // Sends the agent to the walkable point nearest `target`; false (and the
    // old destination kept) when there is none near it.
    bool SetDestination(Vec3 target);
    Vec3 Destination() const { return _destination; }
    bool HasDestination() const { return _hasDestination; }
    void ResetPath();

    // A stopped agent stands still and keeps its destination for when it resumes.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);
    // Puts the agent at the walkable point nearest `position`; false when there is none.
    bool Warp(Vec3 position);

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    AvoidanceQuality Avoidance() const { return _avoidance; }
    void SetAvoidance(AvoidanceQuality quality);
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }

    Vec3 Velocity() const;
    // Along the path still to walk; 0 when there is no destination or it is reached.
    float RemainingDistance() const;
    // On the navmesh and in the crowd.
    bool IsOnNavMesh() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavService;
    void ParamsChanged();

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    AvoidanceQuality _avoidance = AvoidanceQuality::None;
    bool _updateRotation = true;

    Vec3 _destination{0.0f};
    bool _hasDestination = false;
    bool _stopped = false;

    NavService* _service = nullptr;
    int _index = -1;  // crowd agent index
    int _slot = -1;   // in the service's list
    uint32_t _syncedVersion = 0;
};

} // namespace zk
