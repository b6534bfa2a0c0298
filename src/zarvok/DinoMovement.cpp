#include "zarvok/DinoMovement.h"

namespace zarvok {

void DinoMovement::Awake()
{
    MonoBase::Awake();
    anim = gameObject().GetComponent<DinoAnimator>();
    beginSpeed = SpeedMovement;
}

void DinoMovement::InitSpeed(float speed)
{
    beginSpeed = speed;
    SpeedMovement = speed;
}

// The base movement stands: a zarvok without its own movement kind ignores
// speed changes, stops and pushes.
// A percentage of the starting speed, applied as a direct speed.
void DinoMovement::SetSpeedMovementByPercent(int32_t percent, float time)
{
    SetSpeedMovementDirect(beginSpeed + static_cast<float>(percent) / 100.0f * beginSpeed, time);
}
void DinoMovement::SetSpeedMovementDirect(float, float) {}
void DinoMovement::Stop(bool) {}
void DinoMovement::StopByTime(float) {}
void DinoMovement::MoveTween(Vec3) {}
bool DinoMovement::IsMovement() const { return false; }

} // namespace zarvok
