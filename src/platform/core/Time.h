#pragma once
// Frame timing. The simulation advances in fixed ticks of 1/60 s of real
// time; DeltaTime is that tick times the time scale. The frame loop (Engine)
// is the only writer.

#include <cstdint>

namespace zk {

class Time {
public:
    static constexpr float TickSeconds = 1.0f / 60.0f;

    static float DeltaTime() { return _delta; }
    static float UnscaledDeltaTime() { return _unscaledDelta; }
    // Scaled seconds since the run began.
    static double Seconds() { return _time; }
    static double UnscaledSeconds() { return _unscaledTime; }
    static float TimeScale() { return _timeScale; }
    // Negative values are treated as 0.
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static uint64_t FrameCount() { return _frameCount; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Frame loop only.
    static void BeginTick(float unscaledDelta);
    static void Reset();

private:
    static inline float _delta = 0.0f;
    static inline float _unscaledDelta = 0.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline float _timeScale = 1.0f;
    static inline uint64_t _frameCount = 0;
    static inline int _targetFrameRate = 60;
};

} // namespace zk
