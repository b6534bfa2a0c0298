#include "Master.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {
namespace {

constexpr float LoudnessWindowSeconds = 0.4f;

float ToDb(double rms) { return rms > 1e-12 ? static_cast<float>(20.0 * std::log10(rms)) : -200.0f; }

float Peak(const Buffer& b)
{
    float m = 0.0f;
    for (float s : b)
        m = std::max(m, std::abs(s));
    return m;
}

void Scale(Buffer& b, float gain)
{
    for (float& s : b)
        s *= gain;
}

void SubtractMean(Buffer& b)
{
    const float mean = DcOffset(b);
    for (float& s : b)
        s -= mean;
}

// A first-order DC blocker (about 10 Hz): a one-shot's offset may drift, so
// a constant is not enough; run forward then backward to keep its timing.
void BlockDc(Buffer& b)
{
    const float r = 1.0f - 2.0f * Pi * 10.0f / static_cast<float>(SampleRate);
    for (int pass = 0; pass < 2; ++pass) {
        float x1 = 0.0f;
        float y1 = 0.0f;
        auto step = [&](float& s) {
            const float y = s - x1 + r * y1;
            x1 = s;
            y1 = y;
            s = y;
        };
        if (pass == 0)
            std::for_each(b.begin(), b.end(), step);
        else
            std::for_each(b.rbegin(), b.rend(), step);
    }
}

// Smooth above the knee, never above the ceiling.
void SoftLimit(Buffer& b)
{
    const float knee = 0.6f * PeakCeiling;
    const float room = PeakCeiling - knee;
    for (float& s : b) {
        const float a = std::abs(s);
        if (a > knee)
            s = std::copysign(knee + room * std::tanh((a - knee) / room), s);
    }
}

} // namespace

float TargetLoudnessDb(ClipKind kind)
{
    switch (kind) {
    case ClipKind::Effect:
        return -14.0f;
    case ClipKind::Interface:
        return -17.0f;
    case ClipKind::Music:
        return -20.0f;
    }
    return -20.0f;
}

float DcOffset(const Buffer& b)
{
    if (b.empty())
        return 0.0f;
    double sum = 0.0;
    for (float s : b)
        sum += s;
    return static_cast<float>(sum / static_cast<double>(b.size()));
}

float LoudnessDb(const Buffer& b, bool loop)
{
    if (b.empty())
        return -200.0f;
    const size_t window = loop ? b.size() : std::min(b.size(), Samples(LoudnessWindowSeconds));
    // Running sum of squares over the window, stepped by a hundredth of a second.
    std::vector<double> prefix(b.size() + 1, 0.0);
    for (size_t i = 0; i < b.size(); ++i)
        prefix[i + 1] = prefix[i] + static_cast<double>(b[i]) * b[i];
    const size_t step = std::max<size_t>(1, Samples(0.01f));
    double best = 0.0;
    for (size_t at = 0; at + window <= b.size(); at += step)
        best = std::max(best, (prefix[at + window] - prefix[at]) / static_cast<double>(window));
    return ToDb(std::sqrt(best));
}

Buffer Master(Buffer b, ClipKind kind)
{
    const bool loop = kind == ClipKind::Music;
    // A loop must stay seamless: a constant is all it may lose. A one-shot's
    // offset may also drift, which the blocker takes out.
    SubtractMean(b);
    if (!loop)
        BlockDc(b);
    if (Peak(b) <= 1e-9f)
        return b;
    // Gain toward the target, limiting as we go: limiting lowers loudness a
    // little, so a few rounds settle it.
    const float target = TargetLoudnessDb(kind);
    for (int round = 0; round < 4; ++round) {
        Scale(b, std::pow(10.0f, (target - LoudnessDb(b, loop)) / 20.0f));
        SoftLimit(b);
    }
    SubtractMean(b);
    if (!loop)
        Declick(b);
    return b;
}

} // namespace soundsynth
