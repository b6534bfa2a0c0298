#pragma once
// Procedural poses. A model names the part transforms it moves (paths below
// the animated object) and gives each animation state a pose function that
// writes their local poses for a moment of the state. Pose functions run
// every frame for every animated instance: keep them small and allocation free.

#include "platform/core/Math.h"

#include <functional>
#include <span>

namespace zk {

struct PartPose {
    Vec3 Position{0.0f};
    Quat Rotation = IdentityQuat();
    Vec3 Scale{1.0f};
};

// a + (b - a) * t, with the rotation along the shortest arc.
PartPose Blend(const PartPose& a, const PartPose& b, float t);

class Animator;

struct PoseContext {
    float Time = 0.0f;                 // seconds since the state began (times the animator's speed)
    std::span<const PartPose> Rest;    // the parts' poses when the animator bound them
    const Animator* Owner = nullptr;   // for parameters (a bite while running...)
};

// `pose` arrives holding the rest pose; the function changes what moves.
using PoseFunction = std::function<void(const PoseContext&, std::span<PartPose> pose)>;

// Helpers for pose functions.
namespace PoseMath {
// Turns the part by Euler degrees on top of its rest rotation.
inline void Turn(PartPose& p, const PartPose& rest, Vec3 degrees) { p.Rotation = rest.Rotation * QuatFromEuler(degrees); }
inline void Shift(PartPose& p, const PartPose& rest, Vec3 offset) { p.Position = rest.Position + offset; }
// sin(2 pi f t + phase)
float Wave(float time, float frequency, float phase = 0.0f);
// 0 at t <= 0 to 1 at t >= duration, eased out.
float Settle(float time, float duration);
} // namespace PoseMath

} // namespace zk
