/*
 * Eases a value or an angle in degrees towards a goal like a damped spring, with the caller
 * keeping velocity between calls.
 */
#include "zarvok/AngleSmoothing.h"

#include <algorithm>
#include <cmath>

namespace zarvok {

float DeltaAngle(float current, float target)
{
    // fmod leaves a value between -360 and 360, so one correction is enough to reach the range
    // above -180 up to 180. From 350 to 10 it gives -340, then 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d <= -180.0f)
        d += 360.0f;
    return d;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    if (dt <= 0.0f)
        return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Padé-style approximation of exp(-x), good for the small steps of a frame.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the goal.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt)
{
    // The goal is moved to within half a turn of current, so the result may leave 0 to 360: from
    // 350 towards 10 it heads for 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, dt);
}

} // namespace zarvok
