/*
 * Activates the object before starting Effect, which may be unset.
 */
#include "common/effects/Particle.h"

namespace zarvok {

void Particle::Play()
{
    gameObject().SetActive(true);
    if (zk::ParticleSystem* effect = Effect.Get())
        effect->Play(true);
}

} // namespace zarvok
