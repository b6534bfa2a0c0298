/*
 * Signs the local player in at once and answers within the call.
 */
#include "platform/services/LocalGameService.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace zk {

void LocalGameService::Authenticate(std::function<void(bool)> done)
{
    _signedIn = true;
    std::string error;
    // A failed write only gives a warning, because being signed in does not depend on the log.
    if (!_log.Append("sign_in", {{"player", "local"}}, Time::UnscaledSeconds(), &error))
        Log::Warning("Game services: " + error);
    Log::Info("Game services: the local player is signed in");
    if (done)
        done(true);
}

} // namespace zk
