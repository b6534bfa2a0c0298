#include "city/Building.h"

#include "common/PoolConstants.h"
#include "platform/tween/Tweens.h"

namespace zarvok {

Building::Building() : Destructible(LiftImpulse, PoolConstants::BuildingExplosion) {}

// A shake started over a running one would take its jittered pose as the
// rest pose and leave the building tilted: finish the old one first.
void Building::BeforeHit()
{
    zk::Tweens::Kill(*trans, true);
}

void Building::AfterSurvivedHit()
{
    zk::Tweens::ShakeRotation(*trans, ShakeSeconds, ShakeStrength,
                              {.Vibrato = ShakeVibrato, .Randomness = ShakeRandomness, .FadeOut = true});
}

void Building::OnBreaking()
{
    zk::Tweens::Kill(*trans); // from here on the body moves the building
}

} // namespace zarvok
