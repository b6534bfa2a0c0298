/*
 * Starts the timed return in OnEnable, so each activation of a reused object gets its own wait.
 */
#include "common/effects/Explosion.h"

#include "common/PoolUtils.h"

namespace zarvok {

void Explosion::OnEnable()
{
    StartRoutine(DespawnRoutine());
}

zk::Routine Explosion::DespawnRoutine()
{
    co_await zk::Wait(TimeDestroy);
    PoolUtils::Despawn(gameObject());
}

} // namespace zarvok
