/*
 * Draws the particles of the ParticleSystem on the same object as plain quads around the
 * rectangle's centre, flagging that system as drawn by the UI whenever it looks it up.
 */
#include "platform/ui/UiParticles.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace zk {

ParticleSystem* UiParticles::System()
{
    ParticleSystem* system = gameObject().GetComponent<ParticleSystem>();
    if (system)
        system->DrawnByUi = true;
    return system;
}

void UiParticles::Awake() { System(); }

void UiParticles::Populate(UiMesh& mesh, Vec2 size)
{
    ParticleSystem* system = System();
    if (!system || system->AliveCount() == 0)
        return;
    // World-space particles are measured from this object's position; local-space ones are already
    // relative to it.
    const Vec3 origin = system->Settings.LocalSpace ? Vec3(0.0f) : transform().Position();
    const Vec2 centre = size * 0.5f;
    const Particle* particles = system->Particles();
    for (int i = 0, n = system->AliveCount(); i < n; ++i) {
        const Particle& p = particles[i];
        const Vec3 offset = (p.Position - origin) * UnitsPerMetre;
        // Particle y points up, canvas y down, hence the sign.
        const Vec2 at = centre + Vec2(offset.x, -offset.y);
        const float half = 0.5f * system->SizeOf(p) * UnitsPerMetre;
        Vec4 colour = system->ColorOf(p) * Color;
        mesh.Quad(at - Vec2(half), at + Vec2(half), Vec2(0.0f), Vec2(1.0f), colour, 0);
    }
}

} // namespace zk
