/*
 * Waits, then makes one call; the callback is taken by value, so it lives in the routine across
 * the wait.
 */
#include "framework/RoutineUtils.h"

namespace zarvok {

zk::Routine RoutineUtils::Run(float time, std::function<void()> callback)
{
    co_await zk::Wait(time);
    if (callback) {
        // Moved to a local so that its captures are released right after the call.
        auto call = std::move(callback);
        callback = nullptr;
        call();
    }
}

zk::Routine RoutineUtils::Run(float time, int index, std::function<void(int)> callback)
{
    co_await zk::Wait(time);
    if (callback) {
        auto call = std::move(callback);
        callback = nullptr;
        call(index);
    }
}

} // namespace zarvok
