#pragma once
// Offsets for shake tweens, generated on the fly so that a shake needs no
// storage beyond its own state.
//
// ShakeWaypoints: a jitter through random points, each roughly opposite to
// the one before (`randomness` degrees of freedom around that), optionally
// shrinking toward the end; it starts and ends at zero.
// CameraShakeNoise: smooth noise whose amplitude rises over a fade-in and
// falls over a fade-out, for camera rigs.

#include "platform/core/Math.h"
#include "platform/core/Random.h"

#include <cstdint>

namespace zk {

class ShakeWaypoints {
public:
    // `points` jitter points over the whole shake (at least 1).
    void Reset(uint32_t seed, Vec3 strength, int points, float randomnessDegrees, bool fadeOut);
    // `fraction` of the shake, 0..1. Cheap when called with growing fractions.
    Vec3 Offset(float fraction);

private:
    void Restart();
    Vec3 Generate(int k);

    Rng _rng;
    uint32_t _seed = 0;
    Vec3 _strength{0.0f};
    int _count = 1;
    float _randomness = 90.0f;
    bool _fadeOut = true;
    int _segment = 0; // _a is point _segment, _b point _segment + 1
    Vec3 _a{0.0f};
    Vec3 _b{0.0f};
    Vec3 _direction{0.0f};
};

struct CameraShakeOptions {
    float Magnitude = 1.0f;
    float Roughness = 5.0f;     // noise cycles per second
    float FadeInSeconds = 0.3f;
    float FadeOutSeconds = 0.3f;
    Vec3 PositionInfluence{0.25f};   // world units per unit of magnitude
    Vec3 RotationInfluence{1.0f};    // degrees per unit of magnitude
};

class CameraShakeNoise {
public:
    void Reset(uint32_t seed, const CameraShakeOptions& options);
    float Duration() const { return _options.FadeInSeconds + _options.FadeOutSeconds; }
    // Amplitude at `seconds` into the shake: 0 at both ends, Magnitude at the peak.
    float Envelope(float seconds) const;
    Vec3 PositionOffset(float seconds) const;
    Vec3 RotationOffset(float seconds) const;

private:
    Vec3 Noise3(float seconds, uint32_t salt) const;

    CameraShakeOptions _options;
    uint32_t _seed = 0;
};

} // namespace zk
