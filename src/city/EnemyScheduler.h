#pragma once
// The citizens' own routine scheduler: every person's wander and flee
// routines run here, stopped one by one by handle or all at once when a
// level ends or is left. One per scene, ticked after Update.

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

#include <cstddef>

namespace zarvok {

class EnemyScheduler final : public zk::SceneService {
public:
    explicit EnemyScheduler(zk::Scene&) {}

    // Before the tweens, so a routine's moves are seen by them the same frame.
    int Order() const override { return -100; }
    void PostUpdate() override { _routines.Tick(); }
    void OnSceneUnload() override { _routines.StopAll(); }

    zk::RoutineHandle Start(zk::Routine routine, zk::HandleId owner = {}) { return _routines.Start(std::move(routine), owner); }
    bool IsRunning(zk::RoutineHandle h) const { return _routines.IsRunning(h); }
    void Stop(zk::RoutineHandle h) { _routines.Stop(h); }
    void StopOwned(zk::HandleId owner) { _routines.StopOwned(owner); }
    void StopAll() { _routines.StopAll(); }
    size_t Count() const { return _routines.Count(); }

    // The active scene's scheduler, made on first use.
    static EnemyScheduler& Current();
    // The active scene's scheduler if it has one.
    static EnemyScheduler* Find();

private:
    zk::RoutineScheduler _routines;
};

} // namespace zarvok
