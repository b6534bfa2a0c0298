#pragma once
// Owns the global engine state for one run (time, scenes, randomness) and
// advances it tick by tick. Create one per run or per test.

#include <cstdint>

namespace zk {

struct EngineOptions {
    uint64_t Seed = 1;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One fixed tick of 1/60 s of real time.
    void Tick();
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Tick();
    }
    // Ticks until `seconds` of real (unscaled) time have passed.
    void RunFor(double seconds);

    // Called around every tick while an input recording records or plays
    // (set by platform/input/InputRecording.cpp); null otherwise.
    using TickHook = void (*)();
    static inline TickHook BeforeTick = nullptr;
    static inline TickHook AfterTick = nullptr;

    static void RequestQuit() { _quit = true; }
    static bool QuitRequested() { return _quit; }

private:
    static inline bool _quit = false;
};

} // namespace zk
