#pragma once
// The blood splash over the screen when a zarvok dies, unless the player has
// switched blood off.

#include "framework/SingletonGame.h"
#include "platform/render/ParticleSystem.h"

namespace zarvok {

class DinoBloodUI : public SingletonGame<DinoBloodUI> {
public:
    static constexpr float ShowSeconds = 1.5f;

    zk::Ref<zk::ParticleSystem> Particle;

    void Show();

private:
    zk::Routine HideRoutine();
};

} // namespace zarvok
