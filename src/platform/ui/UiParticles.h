#pragma once
// Shows the ParticleSystem on the same object as part of the UI: each
// particle is a square in canvas units around the object's rectangle centre,
// its flight in world metres scaled by UnitsPerMetre and turned so that the
// world's up is the screen's up. The world renderer then leaves the system
// alone. A burst in a popup (coins, meat) is thus drawn over the popup.

#include "platform/ui/Graphic.h"

namespace zk {

class ParticleSystem;

class UiParticles final : public Graphic {
public:
    float UnitsPerMetre = 60.0f;

    UiParticles() { RaycastTarget = false; }

    void Populate(UiMesh& mesh, Vec2 size) override;

protected:
    void Awake() override;

private:
    ParticleSystem* System();
};

} // namespace zk
