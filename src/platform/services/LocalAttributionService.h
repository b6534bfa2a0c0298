#pragma once
// Attribution on a desktop: events are appended to attribution.jsonl in the
// data directory. Sending before Start is refused.

#include "platform/services/AttributionService.h"
#include "platform/services/EventLog.h"

#include <filesystem>

namespace zk {

class LocalAttributionService : public AttributionService {
public:
    static constexpr const char* LogFile = "attribution.jsonl";

    explicit LocalAttributionService(const std::filesystem::path& dataDir)
        : _log(dataDir.empty() ? dataDir : dataDir / LogFile)
    {
    }

    void Init(const std::string& developerKey, const std::string& appId, ConversionDataReceiver* receiver) override;
    void Start() override;
    void SendEvent(std::string_view name, const AttributionValues& values) override;

    bool Started() const { return _started; }

private:
    EventLog _log;
    bool _initialised = false;
    bool _started = false;
};

} // namespace zk
