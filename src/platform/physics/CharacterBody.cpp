/*
 * Moves a capsule by repeated sweeps: each pass goes up to the first obstacle, removes the part of
 * the remaining motion that points into it, and sweeps again with the rest, up to four times. The
 * distance covered is then applied to the transform and pushed into the physics world. Flags,
 * ground state and velocity are stored for the getters until the next Move.
 */
#include "platform/physics/CharacterBody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <cmath>

namespace zk {

namespace {
constexpr int MaxSlides = 4;
constexpr float MinMove = 1e-5f;
} // namespace

uint8_t CharacterBody::Move(Vec3 displacement)
{
    if (!IsActiveAndEnabled() || !World())
        return CollidedNone;
    PhysicsWorld& world = *World();
    Transform& t = transform();
    const Vec3 start = WorldCenter();
    const float groundCos = std::cos(glm::radians(_slopeLimit));

    Vec3 position = start;
    Vec3 remaining = displacement;
    uint8_t flags = CollidedNone;
    for (int i = 0; i < MaxSlides; ++i) {
        float length = glm::length(remaining);
        if (length < MinMove)
            break;
        SweepHit hit;
        if (!world.Sweep(*this, position, position + remaining, hit)) {
            position += remaining;
            break;
        }
        Vec3 direction = remaining / length;
        // Stops a skin width short of the hit but never goes backwards: length 1, fraction 0.5 and
        // skin 0.02 give a travel of 0.48 and leave 0.52 to slide.
        float travel = std::max(0.0f, hit.Fraction * length - _skinWidth);
        position += direction * travel;
        remaining = direction * (length - travel);

        Vec3 n = hit.Normal;
        if (n.y >= groundCos)
            flags |= CollidedBelow;
        else if (n.y <= -groundCos)
            flags |= CollidedAbove;
        else
            flags |= CollidedSides;
        // A body in the way is woken so that it can be pushed.
        if (RigidBody* body = hit.Other->AttachedRigidBody())
            body->WakeUp();
        // Keep only the part of the rest that runs along the surface.
        remaining -= n * glm::dot(remaining, n);
    }

    Vec3 moved = position - start;
    if (moved != Vec3(0.0f))
        t.SetPosition(t.Position() + moved);
    // Sweep does not sync poses, so without this another character moving later in the frame would
    // meet this one at its old place.
    world.UpdateNow(*this);

    _flags = flags;
    _grounded = (flags & CollidedBelow) != 0;
    float dt = Time::DeltaTime();
    _velocity = dt > 0.0f ? moved / dt : Vec3(0.0f);
    _movedFrame = Time::FrameCount();
    _moved = true;
    return flags;
}

Vec3 CharacterBody::Velocity() const
{
    // After a Move in frame 10 the velocity holds through frame 11 and reads zero from frame 12
    // on.
    if (!_moved || Time::FrameCount() > _movedFrame + 1)
        return Vec3(0.0f);
    return _velocity;
}

} // namespace zk
