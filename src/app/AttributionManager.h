#pragma once
// Starts the install-attribution service when its scene starts, and sends the
// game's attribution events. A failed send goes to the debug log only.

#include "framework/MonoBase.h"
#include "platform/services/AttributionService.h"

#include <string>
#include <string_view>

namespace zarvok {

class AttributionManager : public MonoBase, public zk::ConversionDataReceiver {
public:
    // The attribution account's developer key; when the scene leaves it empty
    // it is read from the settings (see zk::ServiceKeys).
    std::string Key;
    std::string IOSAppID; // not used on this platform

    static void SendEvent(std::string_view name, const zk::AttributionValues& values);

    void OnConversionData(const zk::AttributionValues& data) override;

protected:
    void Start() override;
};

} // namespace zarvok
