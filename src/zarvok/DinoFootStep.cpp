/*
 * Two endless routines share one walking test: one plays a footstep at a fixed beat, the other a
 * scream after a random gap. Both wait first and test afterwards, so a zarvok that stands still at
 * that moment stays silent for another whole interval.
 */
#include "zarvok/DinoFootStep.h"

#include "common/sound/SoundUtils.h"
#include "platform/core/Random.h"
#include "zarvok/DinoMovement.h"
#include "zarvok/DinoProfile.h"
#include "zarvok/DinoScreamUI.h"

namespace zarvok {

void DinoFootStep::Start()
{
    _dinoMovement = gameObject().GetComponentInParent<DinoMovement>();
    _dinoProfile = gameObject().GetComponentInParent<DinoProfile>();
    StartRoutine(FootStepRoutine());
    StartRoutine(ScreamRoutine());
}

bool DinoFootStep::IsWalking() const
{
    const DinoMovement* movement = _dinoMovement.Get();
    const DinoProfile* profile = _dinoProfile.Get();
    // A missing profile counts as alive, while a missing movement counts as standing.
    return movement && movement->IsMovement() && !(profile && profile->IsDeath);
}

zk::Routine DinoFootStep::FootStepRoutine()
{
    for (;;) {
        co_await zk::Wait(Time);
        if (IsWalking())
            SoundUtils::FootStep(FootStepVolume);
    }
}

zk::Routine DinoFootStep::ScreamRoutine()
{
    for (;;) {
        co_await zk::Wait(static_cast<float>(zk::Random::Range(TimeScreams[0], TimeScreams[1])));
        if (IsWalking()) {
            SoundUtils::DinoScream();
            if (DinoScreamUI::Exists())
                DinoScreamUI::Instance().Show();
        }
    }
}

} // namespace zarvok
