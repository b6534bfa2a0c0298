/*
 * Start hands the service its key and this object as the receiver of conversion data, which is
 * then ignored. SendEvent is static, so other code can send without holding an instance.
 */
#include "app/AttributionManager.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceKeys.h"
#include "platform/services/Services.h"

#include <exception>

namespace zarvok {

void AttributionManager::Start()
{
    // A key set in the scene wins over the one from the settings.
    if (Key.empty())
        Key = zk::ServiceKeys::Read(zk::ServiceKeys::Attribution);
    zk::AttributionService& service = zk::Services::Attribution();
    service.Init(Key, "", this);
    service.Start();
}

void AttributionManager::OnConversionData(const zk::AttributionValues&) {}

void AttributionManager::SendEvent(std::string_view name, const zk::AttributionValues& values)
{
    try {
        zk::Services::Attribution().SendEvent(name, values);
    } catch (const std::exception& e) {
        zk::Log::Info(e.what());
    }
}

} // namespace zarvok
