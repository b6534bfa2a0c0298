/*
 * Writes attribution events to a local log once Init and then Start have been called, in that
 * order. A refused event or a failed write reaches the caller as an exception.
 */
#include "platform/services/LocalAttributionService.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <stdexcept>

namespace zk {

void LocalAttributionService::Init(const std::string& developerKey, const std::string&, ConversionDataReceiver*)
{
    // The key is account configuration: whether it is there is all we say.
    if (developerKey.empty())
        Log::Info("Attribution: no developer key is set; events stay on this machine.");
    _initialised = true;
}

void LocalAttributionService::Start()
{
    if (!_initialised)
        Log::Warning("Attribution: started before it was initialised.");
    // Starting too early leaves the service stopped, so after the late Init another Start is
    // needed before events are accepted.
    _started = _initialised;
}

void LocalAttributionService::SendEvent(std::string_view name, const AttributionValues& values)
{
    if (!_started)
        throw std::runtime_error("attribution: event \"" + std::string(name) + "\" sent before the service started");
    std::string error;
    if (!_log.Append(name, values, Time::UnscaledSeconds(), &error))
        throw std::runtime_error("attribution: " + error);
}

} // namespace zk
