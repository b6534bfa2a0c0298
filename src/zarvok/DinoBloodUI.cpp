/*
 * Switches the particle object on, plays it and switches it off again after 1.5 seconds; Show does
 * nothing when blood is off or no particle is set.
 */
#include "zarvok/DinoBloodUI.h"

#include "data/SettingSave.h"

namespace zarvok {

void DinoBloodUI::Show()
{
    if (SettingSave::IsBloodOff())
        return;
    zk::ParticleSystem* particle = Particle.Get();
    if (!particle)
        return;
    particle->gameObject().SetActive(true);
    particle->Play();
    StartRoutine("HideRoutine", HideRoutine());
}

zk::Routine DinoBloodUI::HideRoutine()
{
    co_await zk::Wait(ShowSeconds);
    if (zk::ParticleSystem* particle = Particle.Get())
        particle->gameObject().SetActive(false);
}

} // namespace zarvok
