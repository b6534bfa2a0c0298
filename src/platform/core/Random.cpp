/*
 * Produces a repeatable stream of numbers from a 64-bit state that each draw advances. The ranges,
 * floats and GUIDs are all built on NextU32, so the order and number of calls decide what later
 * callers get.
 */
#include "platform/core/Random.h"

#include <cstdio>

namespace zk {

void Rng::Seed(uint64_t seed)
{
    _state = 0;
    // The increment must be odd for the state to run through its full period.
    _inc = (seed << 1u) | 1u;
    NextU32();
    _state += seed;
    NextU32();
}

uint32_t Rng::NextU32()
{
    uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the left shift at 0 when rot is 0; a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Rng::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Unbiased bounded draw (Lemire's rejection on the low word).
    auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    uint64_t m = static_cast<uint64_t>(NextU32()) * span;
    auto low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span: for a span of 6 it is 4, so low words 0 to 3 are drawn again.
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

float Rng::Value()
{
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Rng::Range(float min, float max)
{
    float t = Value();
    float v = min + (max - min) * t;
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    // Rounding can carry v just past an end.
    return v < lo ? lo : (v > hi ? hi : v);
}

std::string Rng::GuidText()
{
    uint32_t w[4] = {NextU32(), NextU32(), NextU32(), NextU32()};
    w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u; // version 4
    w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u; // variant 10
    char buf[37];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%04x%08x", w[0], w[1] >> 16, w[1] & 0xFFFFu, w[2] >> 16,
                  w[2] & 0xFFFFu, w[3]);
    return buf;
}

Rng& Random::Global()
{
    static Rng rng;
    return rng;
}

} // namespace zk
