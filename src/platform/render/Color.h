#pragma once
// Colours are linear RGBA floats in [0, 1]; the GPU side and the UI use RGBA8
// with R in the lowest byte.

#include "platform/core/Math.h"

#include <cstdint>

namespace zk {

inline uint32_t PackRgba8(Vec4 c)
{
    auto b = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

inline Vec4 UnpackRgba8(uint32_t c)
{
    return Vec4(float(c & 0xff), float((c >> 8) & 0xff), float((c >> 16) & 0xff), float(c >> 24)) / 255.0f;
}

inline constexpr Vec4 White{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace zk
