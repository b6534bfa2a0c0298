#pragma once
// A particle burst started on demand (level-up, the lab's buy and upgrade).

#include "framework/MonoBase.h"
#include "platform/render/ParticleSystem.h"

namespace zarvok {

class Particle : public MonoBase {
public:
    zk::Ref<zk::ParticleSystem> Effect;

    // Activates the object and plays Effect with the systems below it.
    void Play();
};

} // namespace zarvok
