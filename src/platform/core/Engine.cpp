/*
 * Clears the shared scenes, clock, random seed and quit flag for a run, then advances clock before
 * scenes in fixed ticks.
 */
#include "platform/core/Engine.h"

#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace zk {

Engine::Engine(EngineOptions options)
{
    SceneManager::Shutdown();
    Time::Reset();
    Random::Seed(options.Seed);
    _quit = false;
}

Engine::~Engine() { SceneManager::Shutdown(); }

void Engine::Tick()
{
    if (BeforeTick)
        BeforeTick();
    Time::BeginTick(Time::TickSeconds);
    SceneManager::RunFrame();
    if (AfterTick)
        AfterTick();
}

void Engine::RunFor(double seconds)
{
    // The small margin absorbs rounding, so one second takes 60 ticks, not 61.
    double end = Time::UnscaledSeconds() + seconds - 1e-9;
    while (Time::UnscaledSeconds() < end)
        Tick();
}

} // namespace zk
