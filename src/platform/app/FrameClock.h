#pragma once
// Turns real time into fixed ticks of 1/60 s. Time left over carries to the
// next frame; after a slow frame at most MaxTicks run and the rest of the
// backlog is dropped. A frame longer than a quarter second counts as a
// quarter second (a debugger stop or a dragged window is not a backlog).

namespace zk {

class FrameClock {
public:
    explicit FrameClock(int maxTicksPerFrame = 4, double tickSeconds = 1.0 / 60.0);

    // Ticks to run for `realSeconds` of real time since the last call.
    int Advance(double realSeconds);
    // Forgets any backlog (after a pause).
    void Reset() { _backlog = 0.0; }
    double Backlog() const { return _backlog; }
    long DroppedTicks() const { return _dropped; }

private:
    int _maxTicks;
    double _tick;
    double _backlog = 0.0;
    long _dropped = 0;
};

} // namespace zk
