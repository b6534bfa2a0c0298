/*
 * Counts app activations in memory and appends each one to the event log, but only after Init,
 * which runs its callback before it returns.
 */
#include "platform/services/LocalSocialService.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace zk {

void LocalSocialService::Init(std::function<void()> done)
{
    _initialized = true;
    if (done)
        done();
}

void LocalSocialService::ActivateApp()
{
    if (!_initialized) {
        Log::Warning("Social: app activation reported before the service was initialised; ignored.");
        return;
    }
    // Counted before the append, so an activation whose write fails still counts.
    ++_activations;
    std::string error;
    if (!_log.Append("activate_app", {}, Time::UnscaledSeconds(), &error))
        Log::Warning("Social: " + error);
}

} // namespace zk
