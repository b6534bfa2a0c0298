/*
 * Turns Euler angles and directions into quaternions and back, and supplies small stepping,
 * blending and hashing helpers. The functions share no state and may be called in any order. The
 * conversions lean on glm's column-first indexing, m[column][row].
 */
#include "platform/core/Math.h"

#include <cmath>

namespace zk {

Quat QuatFromEuler(Vec3 d)
{
    Vec3 r = glm::radians(d);
    Quat qy = glm::angleAxis(r.y, Up);
    Quat qx = glm::angleAxis(r.x, Right);
    Quat qz = glm::angleAxis(r.z, Forward);
    return qy * qx * qz;
}

Vec3 EulerFromQuat(Quat q)
{
    // Inverse of QuatFromEuler (Y * X * Z).
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin gives NaN.
    sx = sx > 1.0f ? 1.0f : (sx < -1.0f ? -1.0f : sx);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Here X is near 90 or -90 degrees, so Y and Z turn about the same axis; Z is fixed at 0
        // and Y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    Vec3 deg = glm::degrees(Vec3(x, y, z));
    for (int i = 0; i < 3; ++i)
        if (deg[i] < 0.0f)
            deg[i] += 360.0f;
    return deg;
}

Quat LookRotation(Vec3 direction, Vec3 up)
{
    float len = glm::length(direction);
    if (len < 1e-6f)
        return IdentityQuat();
    Vec3 f = direction / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight up or down: pick any right vector.
        r = glm::cross(Vec3(0, 0, 1), f);
        if (glm::length(r) < 1e-6f)
            r = Vec3(1, 0, 0);
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta)
{
    Vec3 d = target - current;
    float dist = glm::length(d);
    // Returning target itself ends the motion exactly: from 0 towards 10 by 3 gives 3, 6, 9, 10.
    if (dist <= maxDelta || dist < 1e-9f)
        return target;
    return current + d / dist * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

// Each step can be undone, so different inputs give different outputs; 0 maps to 0.
uint32_t MixBits(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

} // namespace zk
