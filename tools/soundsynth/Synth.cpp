/*
 * Sounds are built one sample at a time: Render calls a function per sample, which typically draws
 * on oscillators or noise, filters them and multiplies by an envelope. Oscillators, noise and
 * filters carry state between calls, so a new sound needs its own objects, called in time order;
 * the envelopes depend only on their arguments. Finished buffers are summed by MixInto and then
 * leveled or faded in place.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {

float NoteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

float Noise::White()
{
    // xorshift32
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // Half the 32-bit range maps to 0; the largest states round up to 2^32 as floats and give
    // exactly 1.
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

float Noise::Range(float lo, float hi) { return lo + (hi - lo) * (White() * 0.5f + 0.5f); }

float Osc::Advance(float hz)
{
    // Returns the phase before the step, so the first sample starts at phase 0. Dropping whole
    // cycles keeps the phase small and its precision steady on long notes. At 441 Hz the step is
    // 0.02, or 50 samples a cycle.
    float p = _phase;
    _phase += hz / static_cast<float>(SampleRate);
    _phase -= std::floor(_phase);
    return p;
}

float Osc::Sine(float hz) { return std::sin(2.0f * Pi * Advance(hz)); }
float Osc::Saw(float hz) { return 2.0f * Advance(hz) - 1.0f; }
float Osc::Square(float hz, float duty) { return Advance(hz) < duty ? 1.0f : -1.0f; }
float Osc::Triangle(float hz)
{
    float p = Advance(hz);
    return 4.0f * std::abs(p - 0.5f) - 1.0f;
}

float OnePole::Low(float x, float cutoffHz)
{
    float a = 1.0f - std::exp(-2.0f * Pi * cutoffHz / static_cast<float>(SampleRate));
    _y += a * (x - _y);
    return _y;
}

float OnePole::High(float x, float cutoffHz)
{
    float rc = 1.0f / (2.0f * Pi * cutoffHz);
    float dt = 1.0f / static_cast<float>(SampleRate);
    float a = rc / (rc + dt);
    // _y holds the last output here and in Low alike, so one object should serve only one of the
    // two.
    float y = a * (_y + x - _x);
    _x = x;
    _y = y;
    return y;
}

void Svf::Step(float x, float cutoffHz, float q)
{
    // The cutoff is capped at 4410 Hz because this form of filter becomes unstable as f grows.
    float f = 2.0f * std::sin(Pi * std::min(cutoffHz, static_cast<float>(SampleRate) * 0.2f) /
                              static_cast<float>(SampleRate));
    float damp = 1.0f / std::max(q, 0.5f);
    float high = x - _low - damp * _band;
    _band += f * high;
    // Uses the band value just updated. Band and Low both run this step, so calling both for one
    // sample would advance the filter twice.
    _low += f * _band;
}

float Svf::Band(float x, float cutoffHz, float q)
{
    Step(x, cutoffHz, q);
    return _band;
}

float Svf::Low(float x, float cutoffHz, float q)
{
    Step(x, cutoffHz, q);
    return _low;
}

float Decay(float t, float tau) { return t < 0.0f ? 0.0f : std::exp(-t / tau); }

float Ahr(float t, float attack, float hold, float releaseTau)
{
    // An attack of 0 is fine: no time from 0 on is below it, so the division is not reached.
    if (t < 0.0f)
        return 0.0f;
    if (t < attack)
        return t / attack;
    if (t < attack + hold)
        return 1.0f;
    return std::exp(-(t - attack - hold) / releaseTau);
}

float Sweep(float t, float a, float b, float seconds)
{
    float k = std::clamp(t / seconds, 0.0f, 1.0f);
    // Equal times give equal ratios, so a and b must be non-zero with the same sign. Halfway from
    // 140 to 45 Hz is about 79 Hz.
    return a * std::pow(b / a, k);
}

void MixInto(Buffer& dst, const Buffer& src, size_t at, float gain, bool wrap)
{
    if (dst.empty())
        return;
    for (size_t i = 0; i < src.size(); ++i) {
        size_t j = at + i;
        if (j >= dst.size()) {
            if (!wrap)
                return;
            // The remainder also handles sources longer than the loop, which wrap several times.
            // With 10 samples, index 13 lands on 3.
            j %= dst.size();
        }
        dst[j] += src[i] * gain;
    }
}

Buffer Render(float seconds, const std::function<float(float, size_t)>& f)
{
    Buffer b(Samples(seconds));
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = f(TimeOf(i), i);
    return b;
}

void Normalize(Buffer& b, float peak)
{
    float m = 0.0f;
    for (float s : b)
        m = std::max(m, std::abs(s));
    if (m <= 1e-9f)
        return;
    for (float& s : b)
        s *= peak / m;
}

void Declick(Buffer& b, float seconds)
{
    // Capped at half the buffer so the two fades never overlap. The default is 88 samples; with n
    // at 0 the loop, and its division, is skipped.
    size_t n = std::min(Samples(seconds), b.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(n);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

} // namespace soundsynth
