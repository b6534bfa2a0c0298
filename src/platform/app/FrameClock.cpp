#include "platform/app/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace zk {

FrameClock::FrameClock(int maxTicksPerFrame, double tickSeconds)
    : _maxTicks(std::max(1, maxTicksPerFrame)), _tick(tickSeconds > 0.0 ? tickSeconds : 1.0 / 60.0)
{
}

int FrameClock::Advance(double realSeconds)
{
    if (!(realSeconds > 0.0)) // negative, zero or NaN: a clock that did not move forward
        return 0;
    _backlog += std::min(realSeconds, 0.25);
    // A hair of tolerance so that 1/60 s of real time is one tick, not zero.
    int ticks = static_cast<int>(std::floor(_backlog / _tick + 1e-6));
    if (ticks > _maxTicks) {
        _dropped += ticks - _maxTicks;
        ticks = _maxTicks;
        _backlog = 0.0;
        return ticks;
    }
    _backlog = std::max(0.0, _backlog - ticks * _tick);
    return ticks;
}

} // namespace zk
