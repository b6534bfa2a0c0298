#pragma once
// What a purchase or an upgrade in the lab looks, sounds and feels like: the
// camera shakes, the zarvok screams, the purchase chimes, and the device
// vibrates when vibration is on.

#include "platform/core/Object.h"

namespace zk {
class ParticleSystem;
}

namespace zarvok::lab_effects {

void Celebrate();
void Play(const zk::Ref<zk::ParticleSystem>& particle);

} // namespace zarvok::lab_effects
