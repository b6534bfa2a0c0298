#pragma once
// The install-attribution service: started with the account's developer key,
// then sent events by name with text values.

#include <map>
#include <string>
#include <string_view>

namespace zk {

using AttributionValues = std::map<std::string, std::string>;

class ConversionDataReceiver {
public:
    virtual ~ConversionDataReceiver() = default;
    virtual void OnConversionData(const AttributionValues& data) = 0;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Init(const std::string& developerKey, const std::string& appId, ConversionDataReceiver* receiver) = 0;
    virtual void Start() = 0;
    // Throws std::runtime_error when the event cannot be sent.
    virtual void SendEvent(std::string_view name, const AttributionValues& values) = 0;
};

} // namespace zk
