#pragma once
// Particle bursts: Play() throws Burst particles from the object's position,
// in a cone around its up axis; each flies under gravity and drag, shrinking
// and fading from its start to its end look. Particles live in world space
// (or, with LocalSpace, relative to the object: Particles() then holds offsets).
// Simulation runs in Update (headless too), drawing in the renderer; the
// particle store is sized once, so bursts never allocate.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

#include <vector>

namespace zk {

struct ParticleSettings {
    int Burst = 24;              // particles per Play (and per loop)
    int MaxParticles = 256;      // the store's size; bursts beyond it are cut
    float LifetimeMin = 0.6f, LifetimeMax = 1.1f;
    float SpeedMin = 2.0f, SpeedMax = 5.0f;
    float SpreadDegrees = 60.0f; // half angle of the cone around the object's up
    float SizeStart = 0.35f, SizeEnd = 0.05f;
    Vec4 ColorStart{1.0f, 0.85f, 0.3f, 1.0f};
    Vec4 ColorEnd{1.0f, 0.3f, 0.1f, 0.0f};
    Vec3 Gravity{0.0f, -9.81f, 0.0f};
    float Drag = 0.5f;           // fraction of speed lost per second
    float StartRadius = 0.0f;    // spawn inside a sphere of this radius
    bool Loop = false;           // emit a burst every LoopInterval while playing
    float LoopInterval = 0.5f;
    bool PlayOnEnable = false;
    bool UnscaledTime = false;   // keeps moving while the game is paused
    // Particles kept relative to the object (it may move after the burst: a
    // UI element placed by the layout once its screen opens).
    bool LocalSpace = false;
    // 0: the system's stream is seeded from the game's randomness when it is
    // made. Any other value seeds it alone, so that an effect added for looks
    // (confetti) leaves the game's stream, and so the run, as it was.
    uint32_t Seed = 0;
};

struct Particle {
    Vec3 Position{0.0f};
    Vec3 Velocity{0.0f};
    float Age = 0.0f;
    float Lifetime = 1.0f;
};

class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(const ParticleSettings& settings) : Settings(settings) {}

    ParticleSettings Settings;
    // Drawn by the UI (a UiParticles on the same object) instead of in the world.
    bool DrawnByUi = false;

    // Starts a burst here and, unless told otherwise, in every particle system below.
    void Play(bool withChildren = true);
    // Stops emitting; `clear` also removes the particles in flight.
    void Stop(bool withChildren = true, bool clear = false);
    void Emit(int count);
    // Emitting, or particles still in flight.
    bool IsPlaying() const { return _emitting || _alive > 0; }
    int AliveCount() const { return _alive; }
    const Particle* Particles() const { return _particles.data(); }

    // Look of a particle at its age, for the renderer.
    float SizeOf(const Particle& p) const;
    Vec4 ColorOf(const Particle& p) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Step(float dt);
    std::vector<Particle> _particles;
    int _alive = 0;
    bool _emitting = false;
    float _loopTimer = 0.0f;
    Rng _rng;
};

} // namespace zk
