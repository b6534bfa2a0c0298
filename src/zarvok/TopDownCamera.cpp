/*
 * Measures the rig's offset to its target in Start or SetTarget, then closes part of the gap to
 * the goal in each LateUpdate; SetTargetDirect changes the target but leaves the offset alone.
 */
#include "zarvok/TopDownCamera.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <glm/gtc/quaternion.hpp>

namespace zarvok {

void TopDownCamera::SetTarget(zk::Transform& t)
{
    Target = &t.gameObject();
    _offset = transform().Position() - t.Position();
}

void TopDownCamera::SetTargetDirect(zk::Transform& t)
{
    Target = &t.gameObject();
    Smoothing = 10.0f;
}

void TopDownCamera::Start()
{
    if (zk::GameObject* target = Target.Get())
        _offset = transform().Position() - target->transform().Position();
}

void TopDownCamera::LateUpdate()
{
    zk::GameObject* target = Target.Get();
    if (!target)
        return;
    zk::Transform& rig = transform();

    // Per frame, not per second, as the keys have always turned it.
    float turn = 0.0f;
    if (zk::Input::GetKey(zk::Key::E))
        turn += RotationSpeed;
    if (zk::Input::GetKey(zk::Key::Q))
        turn -= RotationSpeed;
    if (turn != 0.0f)
        rig.SetRotation(glm::angleAxis(glm::radians(turn), zk::Up) * rig.Rotation());

    const zk::Transform& t = target->transform();
    const Vec3 goal = t.Position() + _offset + t.Forward() * SeeForward;
    const Vec3 position = rig.Position();
    // At Smoothing 5 a 0.02 s frame covers 0.1 of the gap. The clamp stops the step at the goal
    // when a frame lasts longer than 1 / Smoothing, here 0.2 s.
    rig.SetPosition(position + (goal - position) * zk::Clamp01(Smoothing * zk::Time::DeltaTime()));
}

} // namespace zarvok
