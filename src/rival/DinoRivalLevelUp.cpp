/*
 * Runs one endless routine from Start that waits, then adds to the profile through
 * UpdateTotalEnemy.
 */
#include "rival/DinoRivalLevelUp.h"

#include "platform/core/Random.h"
#include "zarvok/DinoProfile.h"

namespace zarvok {

void DinoRivalLevelUp::Start()
{
    _dinoProfile = gameObject().GetComponent<DinoProfile>();
    StartRoutine(EatRoutine());
}

zk::Routine DinoRivalLevelUp::EatRoutine()
{
    for (;;) {
        co_await zk::Wait(zk::Random::Range(TimeEats[0], TimeEats[1]));
        DinoProfile* profile = _dinoProfile.Get();
        // Tested after the wait, as the profile may have died meanwhile; the routine then ends for
        // good.
        if (!profile || profile->IsDeath)
            co_return;
        profile->UpdateTotalEnemy(zk::Random::Range(Meats[0], Meats[1]));
    }
}

} // namespace zarvok
