#pragma once
// A capsule that the game moves by explicit displacement (the caller adds
// gravity to the displacement). Each Move sweeps the capsule through the
// world and slides it along what it meets: walls stop the part of the motion
// that goes into them, the ground holds it up. Triggers never block it.
// It is itself a collider: triggers see it, bodies bounce off it, and
// overlap queries find it.

#include "platform/physics/CapsuleCollider.h"

#include <cstdint>

namespace zk {

enum CollisionFlags : uint8_t {
    CollidedNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

class CharacterBody : public CapsuleCollider {
public:
    CharacterBody() = default;
    CharacterBody(float radius, float height) : CapsuleCollider(radius, height, 1) {}

    // Moves by `displacement` (world units), sliding along obstacles; returns where it touched.
    uint8_t Move(Vec3 displacement);

    // Touched the ground during the last Move.
    bool IsGrounded() const { return _grounded; }
    uint8_t LastCollisionFlags() const { return _flags; }
    // Displacement actually made by the last Move, per second of that frame;
    // zero once a frame passes without a Move.
    Vec3 Velocity() const;

    // Gap kept between the capsule and what it touches.
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float skin) { _skinWidth = skin > 0.0f ? skin : 0.0f; }
    // Steepest surface (degrees from flat) that counts as ground.
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }

    bool MovesItself() const override { return true; }

private:
    float _skinWidth = 0.02f;
    float _slopeLimit = 45.0f;
    bool _grounded = false;
    uint8_t _flags = CollidedNone;
    Vec3 _velocity{0.0f};
    uint64_t _movedFrame = 0;
    bool _moved = false;
};

} // namespace zk
