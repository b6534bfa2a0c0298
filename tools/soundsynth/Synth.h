#pragma once
// Small building blocks for making sound: oscillators, noise, envelopes,
// filters and a mixing buffer. Everything is deterministic: noise comes from
// a seeded generator, never from the clock.

#include <cstdint>
#include <functional>
#include <vector>

namespace soundsynth {

constexpr int SampleRate = 22050;
constexpr float Pi = 3.14159265358979f;

using Buffer = std::vector<float>;

inline size_t Samples(float seconds) { return static_cast<size_t>(seconds * static_cast<float>(SampleRate)); }
inline float TimeOf(size_t i) { return static_cast<float>(i) / static_cast<float>(SampleRate); }

// Frequency of a MIDI note (69 = A4 = 440 Hz).
float NoteHz(int midi);

class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed * 2654435761u + 1u) {}
    float White(); // [-1, 1]
    float Range(float lo, float hi);

private:
    uint32_t _state;
};

// Phase-accumulating oscillator; frequency may change every sample.
class Osc {
public:
    float Sine(float hz);
    float Saw(float hz);
    float Square(float hz, float duty = 0.5f);
    float Triangle(float hz);

private:
    float Advance(float hz);
    float _phase = 0.0f;
};

class OnePole {
public:
    float Low(float x, float cutoffHz);
    float High(float x, float cutoffHz);

private:
    float _y = 0.0f;
    float _x = 0.0f;
};

// State-variable filter (band and low outputs), cutoff may move.
class Svf {
public:
    float Band(float x, float cutoffHz, float q);
    float Low(float x, float cutoffHz, float q);

private:
    void Step(float x, float cutoffHz, float q);
    float _low = 0.0f;
    float _band = 0.0f;
};

// exp(-t / tau)
float Decay(float t, float tau);
// Linear attack, hold, then exponential release.
float Ahr(float t, float attack, float hold, float releaseTau);

// Sweeps exponentially from a to b over `seconds`, then stays at b.
float Sweep(float t, float a, float b, float seconds);

// Mixes `src` into `dst` starting at `at`; past the end it is dropped, or
// wrapped to the start when `wrap` is set (seamless loops).
void MixInto(Buffer& dst, const Buffer& src, size_t at, float gain = 1.0f, bool wrap = false);

// Builds a buffer of `seconds` by calling `f(t, i)` per sample.
Buffer Render(float seconds, const std::function<float(float t, size_t i)>& f);

// Scales so that the loudest sample is `peak`; silent buffers stay silent.
void Normalize(Buffer& b, float peak);
// Short fades at both ends, so a one-shot never starts or stops with a click.
void Declick(Buffer& b, float seconds = 0.004f);

} // namespace soundsynth
