#include "common/effects/ExplosionHide.h"

namespace zarvok {

void ExplosionHide::OnEnable()
{
    StartRoutine(HideRoutine());
}

void ExplosionHide::OnDisable()
{
    StopAllRoutines();
}

zk::Routine ExplosionHide::HideRoutine()
{
    co_await zk::Wait(TimeHide);
    gameObject().SetActive(false);
}

} // namespace zarvok
