#pragma once
// Math types and the engine's conventions: Y is up, +Z is forward, +X is
// right (a left-handed frame); rotations are quaternions; Euler angles are in
// degrees and apply Z, then X, then Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace zk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};

inline Quat IdentityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }
Quat QuatFromEuler(Vec3 degrees);
Vec3 EulerFromQuat(Quat q);
// Rotation that turns +Z toward `direction` keeping `up` upward; identity for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = Up);
// Moves `current` toward `target` by at most `maxDelta`.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
// Scrambles the bits of `x` (an integer hash): the same input always gives the
// same output, near inputs give unrelated ones. For fixed scatter and jitter.
uint32_t MixBits(uint32_t x);

} // namespace zk
