#pragma once
// Delayed callbacks as timed routines; the caller starts the routine on one of
// its own components, so it dies with that component.

#include "platform/core/Routine.h"

#include <functional>

namespace zarvok {

class RoutineUtils {
public:
    // Waits `time` scaled seconds, then calls `callback` once if it is set.
    static zk::Routine Run(float time, std::function<void()> callback);
    static zk::Routine Run(float time, int index, std::function<void(int)> callback);
};

} // namespace zarvok
