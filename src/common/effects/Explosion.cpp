#include "common/effects/Explosion.h"

#include "common/PoolUtils.h"

namespace zarvok {

void Explosion::OnEnable()
{
    StartRoutine(DespawnRoutine());
}

void Explosion::OnDisable()
{
    // Returned early by someone else: the pending return must not fire in the next life.
    StopAllRoutines();
}

zk::Routine Explosion::DespawnRoutine()
{
    co_await zk::Wait(TimeDestroy);
    PoolUtils::Despawn(gameObject());
}

} // namespace zarvok
