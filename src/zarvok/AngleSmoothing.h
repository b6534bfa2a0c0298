#pragma once
// Critically damped smoothing of a value toward a goal, and its form for
// angles in degrees that turns the short way round.

namespace zarvok {

// Signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

// Moves `current` toward `target`; `velocity` carries the motion from call to
// call. `smoothTime` is roughly the time to reach the goal. A step of zero
// time leaves everything as it is.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);

} // namespace zarvok
