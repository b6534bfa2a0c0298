/*
 * Supplies stateless arithmetic for mixing two poses and for timing procedural motion.
 */
#include "platform/anim/Pose.h"

#include <cmath>

namespace zk {

PartPose Blend(const PartPose& a, const PartPose& b, float t)
{
    PartPose out;
    out.Position = glm::mix(a.Position, b.Position, t);
    out.Rotation = glm::slerp(a.Rotation, b.Rotation, t);
    out.Scale = glm::mix(a.Scale, b.Scale, t);
    return out;
}

namespace PoseMath {

float Wave(float time, float frequency, float phase)
{
    return std::sin(6.28318530718f * frequency * time + phase);
}

float Settle(float time, float duration)
{
    // Testing the duration first keeps a zero out of the division below.
    if (duration <= 0.0f || time >= duration)
        return 1.0f;
    if (time <= 0.0f)
        return 0.0f;
    // Halfway through, u is 0.5 and the result 0.75.
    float u = 1.0f - time / duration;
    return 1.0f - u * u;
}

} // namespace PoseMath
} // namespace zk
