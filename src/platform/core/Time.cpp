/*
 * Advances the frame clocks: at time scale 0.5, a tick of 0.02 s adds 0.01 s scaled and 0.02 s
 * unscaled.
 */
#include "platform/core/Time.h"

namespace zk {

void Time::BeginTick(float unscaledDelta)
{
    _unscaledDelta = unscaledDelta;
    _delta = unscaledDelta * _timeScale;
    _time += _delta;
    _unscaledTime += unscaledDelta;
    ++_frameCount;
}

void Time::Reset()
{
    _delta = _unscaledDelta = 0.0f;
    _time = _unscaledTime = 0.0;
    _timeScale = 1.0f;
    _frameCount = 0;
    _targetFrameRate = 60;
}

} // namespace zk
