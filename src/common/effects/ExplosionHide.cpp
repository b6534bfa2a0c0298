/*
 * Waits TimeHide seconds in a routine started by OnEnable, then deactivates its object.
 */
#include "common/effects/ExplosionHide.h"

namespace zarvok {

void ExplosionHide::OnEnable()
{
    StartRoutine(HideRoutine());
}

zk::Routine ExplosionHide::HideRoutine()
{
    co_await zk::Wait(TimeHide);
    gameObject().SetActive(false);
}

} // namespace zarvok
