/*
 * Simulates bursts of particles in a fixed-size store. The live ones fill the first _alive slots:
 * Emit appends behind them, and Step moves them and fills the gap of each expired one from the
 * end. Play and Stop switch the looping that Step carries out, and can pass the call on to the
 * systems below.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderRegistry.h"

#include <algorithm>
#include <cmath>

namespace zk {

void ParticleSystem::Awake()
{
    // Each system has its own stream, seeded once from the game's, so that a
    // run stays repeatable and bursts do not shift the game's randomness.
    const uint64_t seed = Settings.Seed != 0 ? uint64_t(Settings.Seed) : uint64_t(Random::Global().NextU32());
    _rng.Seed(0x9e3779b97f4a7c15ULL ^ (seed << 16));
    // At least one slot, so that Emit's empty test means only that the store has not been sized
    // yet.
    _particles.resize(size_t(std::max(Settings.MaxParticles, 1)));
}

void ParticleSystem::OnEnable()
{
    RenderRegistry::Add(this);
    if (Settings.PlayOnEnable)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    RenderRegistry::Remove(this);
    // A hidden effect comes back empty, as pooled effects expect.
    _alive = 0;
    _emitting = false;
}

void ParticleSystem::Play(bool withChildren)
{
    Emit(Settings.Burst);
    _emitting = Settings.Loop;
    _loopTimer = 0.0f;
    if (withChildren) {
        std::vector<ParticleSystem*> below;
        gameObject().GetComponentsInChildren<ParticleSystem>(below, true);
        // The list already holds the whole subtree, so each system plays without its children;
        // otherwise deeper ones would burst several times.
        for (ParticleSystem* p : below)
            if (p != this)
                p->Play(false);
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear)
{
    // Without clear, particles in flight live out their time.
    _emitting = false;
    if (clear)
        _alive = 0;
    if (withChildren) {
        std::vector<ParticleSystem*> below;
        gameObject().GetComponentsInChildren<ParticleSystem>(below, true);
        for (ParticleSystem* p : below)
            if (p != this)
                p->Stop(false, clear);
    }
}

void ParticleSystem::Emit(int count)
{
    // Covers a burst requested before Awake has sized the store.
    if (_particles.empty())
        _particles.resize(size_t(std::max(Settings.MaxParticles, 1)));
    const Transform& t = transform();
    Vec3 origin = Settings.LocalSpace ? Vec3(0.0f) : t.Position();
    Quat rot = t.Rotation();
    float spread = glm::radians(std::clamp(Settings.SpreadDegrees, 0.0f, 180.0f));
    float cosMax = std::cos(spread);
    // With 256 slots and 250 alive, a burst of 24 is cut to 6.
    const int room = static_cast<int>(_particles.size()) - _alive;
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        // Uniform direction inside the cone around +Y.
        float cz = Lerp(1.0f, cosMax, _rng.Value());
        float sz = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
        float phi = _rng.Range(0.0f, 6.2831853f);
        Vec3 dir(sz * std::cos(phi), cz, sz * std::sin(phi));
        Particle& p = _particles[size_t(_alive++)];
        p.Position = origin;
        if (Settings.StartRadius > 0.0f)
            p.Position += Vec3(_rng.Range(-1.0f, 1.0f), _rng.Range(-1.0f, 1.0f), _rng.Range(-1.0f, 1.0f)) *
                          Settings.StartRadius;
        p.Velocity = rot * dir * _rng.Range(Settings.SpeedMin, Settings.SpeedMax);
        p.Age = 0.0f;
        // The floor keeps the division by Lifetime in SizeOf and ColorOf defined.
        p.Lifetime = std::max(0.01f, _rng.Range(Settings.LifetimeMin, Settings.LifetimeMax));
    }
}

void ParticleSystem::Update() { Step(Settings.UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::Step(float dt)
{
    if (dt <= 0.0f)
        return;
    if (_emitting) {
        _loopTimer += dt;
        // The floor keeps the loop below finite when the interval is zero or negative.
        float interval = std::max(Settings.LoopInterval, 0.01f);
        // A long frame catches up: an interval of 0.5 and a timer of 1.2 give two bursts and leave
        // 0.2.
        while (_loopTimer >= interval) {
            _loopTimer -= interval;
            Emit(Settings.Burst);
        }
    }
    // Drag 0.5 over 0.1 s keeps 0.95 of the velocity. Without the floor at zero, a long step would
    // reverse it.
    float keep = std::max(0.0f, 1.0f - Settings.Drag * dt);
    for (int i = 0; i < _alive;) {
        Particle& p = _particles[size_t(i)];
        p.Age += dt;
        // The last live particle takes the freed slot, and i stays put so that it still gets its
        // own step.
        if (p.Age >= p.Lifetime) {
            p = _particles[size_t(--_alive)]; // order does not matter
            continue;
        }
        p.Velocity = p.Velocity * keep + Settings.Gravity * dt;
        p.Position += p.Velocity * dt;
        ++i;
    }
}

float ParticleSystem::SizeOf(const Particle& p) const
{
    return Lerp(Settings.SizeStart, Settings.SizeEnd, Clamp01(p.Age / p.Lifetime));
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const
{
    return glm::mix(Settings.ColorStart, Settings.ColorEnd, Clamp01(p.Age / p.Lifetime));
}

} // namespace zk
