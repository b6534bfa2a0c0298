#include "zarvok/DinoPlayerMovement.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "zarvok/AngleSmoothing.h"
#include "zarvok/DinoProfile.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace zarvok {

namespace {
constexpr float RadToDeg = 57.29578f;

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

zk::Quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), zk::Up); }
} // namespace

void DinoPlayerMovement::Start()
{
    _dinoProfile = gameObject().GetComponent<DinoProfile>();
    if (!Controller)
        Controller = gameObject().GetComponent<zk::CharacterBody>();
}

void DinoPlayerMovement::Update()
{
    DinoProfile* profile = _dinoProfile.Get();
    if (_isStopped || (profile && profile->IsDeath))
        return;
    zk::CharacterBody* body = Controller.Get();
    if (!body)
        return;

    const zk::Vec2 input = zk::Input::Direction();
    if (glm::length(input) >= DeadZone) {
        horizontal = input.x;
        vertical = input.y;
        _inputTemp = input;
    } else {
        // A released stick keeps the zarvok walking the way it was last pushed.
        horizontal = _inputTemp.x;
        vertical = _inputTemp.y;
    }

    Vec3 dir{horizontal, 0.0f, vertical};
    const float length = glm::length(dir);
    if (length > 0.0f)
        dir /= length;

    Vec3 move{0.0f};
    DinoAnimator* animator = Anim();
    if (glm::length(dir) >= DeadZone) {
        const float targetAngle = std::atan2(dir.x, dir.z) * RadToDeg;
        const Vec3 facing = trans->Forward();
        const float currentYaw = std::atan2(facing.x, facing.z) * RadToDeg;
        const float yaw = SmoothDampAngle(currentYaw, targetAngle, turnSmoothVelocity, turnSmoothTime,
                                          zk::Time::DeltaTime());
        // The step follows the stick, not the body still turning toward it.
        move = Yaw(targetAngle) * zk::Forward;
        if (!std::isfinite(yaw) || !Finite(move)) {
            zk::Log::Error("ERROR: the zarvok's heading is not a number");
            turnSmoothVelocity = 0.0f;
            move = Vec3(0.0f);
        } else {
            trans->SetRotation(Yaw(yaw));
        }
        if (animator)
            animator->SetBool(DinoAnimator::IsRun, true);
    } else if (animator) {
        animator->SetBool(DinoAnimator::IsRun, false);
    }

    // The fall is scaled by speed and frame time like the step itself.
    const float s = SpeedMovement;
    const float dt = zk::Time::DeltaTime();
    body->Move(Vec3(move.x * s * dt, (move.y - Gravity * dt) * s * dt, move.z * s * dt));
}

void DinoPlayerMovement::SetSpeedMovementDirect(float speed, float time)
{
    SpeedMovement = speed;
    StartResetSpeed(time);
}

void DinoPlayerMovement::StartResetSpeed(float time)
{
    // The newest timed change decides when the speed returns; an untimed one
    // leaves a pending reset running.
    if (time > 0.0f)
        StartRoutine("ResetSpeedRoutine", ResetSpeedRoutine(time));
}

zk::Routine DinoPlayerMovement::ResetSpeedRoutine(float time)
{
    co_await zk::Wait(time);
    SpeedMovement = beginSpeed;
}

void DinoPlayerMovement::Stop(bool status) { _isStopped = status; }

void DinoPlayerMovement::StopByTime(float time)
{
    _isStopped = true;
    // Stops are not cancelled by later ones: the first to end releases the zarvok.
    if (time > 0.0f)
        StartRoutine(StopTimeRoutine(time));
}

zk::Routine DinoPlayerMovement::StopTimeRoutine(float time)
{
    co_await zk::Wait(time);
    _isStopped = false;
}

void DinoPlayerMovement::MoveTween(Vec3 pos)
{
    StopByTime(PushBackSeconds);
    zk::Tweens::Move(*trans, pos, PushBackSeconds);
}

bool DinoPlayerMovement::IsMovement() const
{
    const zk::CharacterBody* body = Controller.Get();
    return body && glm::length(body->Velocity()) > WalkingSpeed;
}

} // namespace zarvok
