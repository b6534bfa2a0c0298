/*
 * Computes shake offsets from a seed, so that the same seed and settings repeat the same motion.
 * ShakeWaypoints moves in straight lines between random points, holding only the current pair, and
 * replays from the start when asked to go back to an earlier segment. CameraShakeNoise keeps no
 * progress: an offset follows from the time alone, as noise scaled by an influence and the
 * envelope.
 */
#include "platform/tween/Shake.h"

#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

namespace {

Vec3 RandomUnit(Rng& rng)
{
    // A uniform height with a uniform angle spreads directions evenly over the sphere, without
    // crowding at the poles.
    float z = rng.Range(-1.0f, 1.0f);
    float phi = rng.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

Vec3 AnyPerpendicular(Vec3 v)
{
    // Changes axis when the unit vector v lies close to x, since a cross product of nearly
    // parallel vectors is too short to normalize well.
    Vec3 other = std::abs(v.x) < 0.9f ? Vec3(1.0f, 0.0f, 0.0f) : Vec3(0.0f, 1.0f, 0.0f);
    return glm::normalize(glm::cross(v, other));
}

// Gradient noise in -1..1, smooth in x.
float Noise1(float x, uint32_t seed)
{
    float cell = std::floor(x);
    float f = x - cell;
    auto i = static_cast<int32_t>(cell);
    auto gradient = [seed](int32_t n) {
        uint32_t h = MixBits(static_cast<uint32_t>(n) ^ MixBits(seed));
        return static_cast<float>(h) / 2147483647.5f - 1.0f;
    };
    // A gradient contributes nothing at its own lattice point, so the noise is 0 at whole values
    // of x.
    float g0 = gradient(i) * f;
    float g1 = gradient(i + 1) * (f - 1.0f);
    float s = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    // Halfway between gradients 1 and -1 the blend reaches 0.5, so doubling it fills -1..1.
    return std::clamp(2.0f * (g0 + (g1 - g0) * s), -1.0f, 1.0f);
}

} // namespace

// ---- ShakeWaypoints ------------------------------------------------------------

void ShakeWaypoints::Reset(uint32_t seed, Vec3 strength, int points, float randomnessDegrees, bool fadeOut)
{
    _seed = seed;
    _strength = strength;
    _count = std::max(1, points) + 1; // the jitter points plus the return to rest
    _randomness = std::clamp(randomnessDegrees, 0.0f, 180.0f);
    _fadeOut = fadeOut;
    Restart();
}

void ShakeWaypoints::Restart()
{
    // Seeding has to precede the first draw, so that a replay yields the same points.
    _rng.Seed(_seed);
    _segment = 0;
    _a = Vec3(0.0f);
    _direction = Vec3(0.0f);
    _b = Generate(1);
}

// Call with k rising by one from 1: each jitter point draws from _rng and turns the _direction
// left by the one before.
Vec3 ShakeWaypoints::Generate(int k)
{
    if (k >= _count)
        return Vec3(0.0f);
    if (k == 1) {
        _direction = RandomUnit(_rng);
    } else {
        // Swing back roughly the other way, up to `randomness` degrees off:
        // tilt the reversed direction toward a random perpendicular.
        const Vec3 back = -_direction;
        const float angle = glm::radians(_rng.Range(0.0f, _randomness));
        const float spin = _rng.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const Vec3 p = AnyPerpendicular(back);
        const Vec3 q = glm::cross(back, p);
        const Vec3 toward = std::cos(spin) * p + std::sin(spin) * q;
        _direction = glm::normalize(std::cos(angle) * back + std::sin(angle) * toward);
    }
    // With 4 jitter points _count is 5, and the fade runs 1, 0.75, 0.5, 0.25.
    float fade = _fadeOut ? 1.0f - static_cast<float>(k - 1) / static_cast<float>(_count - 1) : 1.0f;
    return _direction * _strength * fade;
}

Vec3 ShakeWaypoints::Offset(float fraction)
{
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    float u = fraction * static_cast<float>(_count);
    // With _count 5, fraction 0.5 gives u = 2.5, halfway from point 2 to point 3. The min keeps
    // fraction 1 on the last segment, at its resting end.
    int segment = std::min(static_cast<int>(u), _count - 1);
    if (segment < _segment)
        Restart();
    while (_segment < segment) {
        _a = _b;
        ++_segment;
        _b = Generate(_segment + 1);
    }
    float local = std::clamp(u - static_cast<float>(segment), 0.0f, 1.0f);
    return _a + (_b - _a) * local;
}

// ---- CameraShakeNoise -----------------------------------------------------------

void CameraShakeNoise::Reset(uint32_t seed, const CameraShakeOptions& options)
{
    _seed = seed;
    _options = options;
    _options.FadeInSeconds = std::max(0.0f, _options.FadeInSeconds);
    _options.FadeOutSeconds = std::max(0.0f, _options.FadeOutSeconds);
}

float CameraShakeNoise::Envelope(float seconds) const
{
    const float in = _options.FadeInSeconds;
    const float out = _options.FadeOutSeconds;
    float k;
    // Without a fade-in the shake starts at full magnitude. With both fades at 0.3, 0.45 seconds
    // gives half of it.
    if (seconds <= 0.0f)
        k = in > 0.0f ? 0.0f : 1.0f;
    else if (seconds < in)
        k = seconds / in;
    else if (seconds >= in + out)
        k = 0.0f;
    else
        k = out > 0.0f ? 1.0f - (seconds - in) / out : 0.0f;
    return _options.Magnitude * k;
}

Vec3 CameraShakeNoise::Noise3(float seconds, uint32_t salt) const
{
    float x = seconds * _options.Roughness;
    uint32_t s = MixBits(_seed ^ salt);
    // Neighbouring seeds give each axis its own noise, and the salt separates position from
    // rotation.
    return {Noise1(x, s), Noise1(x, s + 1), Noise1(x, s + 2)};
}

Vec3 CameraShakeNoise::PositionOffset(float seconds) const
{
    return Noise3(seconds, 0x51ed27u) * _options.PositionInfluence * Envelope(seconds);
}

Vec3 CameraShakeNoise::RotationOffset(float seconds) const
{
    return Noise3(seconds, 0x9e3779u) * _options.RotationInfluence * Envelope(seconds);
}

} // namespace zk
