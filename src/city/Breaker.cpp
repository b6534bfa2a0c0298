/*
 * OnEnable gathers the pieces and holds them still, and Action throws them: each gets a random
 * rotation and the same push, and the whole breaker is then booked for its return to the pool.
 */
#include "city/Breaker.h"

#include "common/PoolUtils.h"
#include "platform/core/Random.h"

namespace zarvok {

void Breaker::OnEnable()
{
    // Each spawn starts with the pieces gathered at the breaker, at rest.
    for (auto& piece : BreakList) {
        zk::RigidBody* body = piece.Get();
        if (!body)
            continue;
        body->SetType(zk::BodyType::Kinematic);
        body->SetVelocity(Vec3(0.0f));
        body->SetAngularVelocity(Vec3(0.0f));
        body->transform().SetLocalPosition(Vec3(0.0f));
    }
}

void Breaker::Action()
{
    const Vec3 forward = trans->Forward();
    // The upward part is Power whatever the heading: with Power 5 and forward (0, 0, 1) the push
    // is (0, 5, 5).
    const Vec3 push(forward.x * Power, Power, forward.z * Power);
    for (auto& piece : BreakList) {
        zk::RigidBody* body = piece.Get();
        if (!body)
            continue;
        const float x = static_cast<float>(zk::Random::Range(0, 360));
        const float y = static_cast<float>(zk::Random::Range(0, 360));
        const float z = static_cast<float>(zk::Random::Range(0, 360));
        body->transform().SetRotation(zk::QuatFromEuler(Vec3(x, y, z)));
        // Forces don't move a kinematic body, so the switch must come before AddForce.
        body->SetType(zk::BodyType::Dynamic);
        body->AddForce(push, zk::ForceMode::Force);
    }
    _force = Vec3(forward.x, 1.0f, forward.z);
    PoolUtils::Despawn(gameObject(), ReturnDelay);
}

} // namespace zarvok
