#pragma once
// The cloud service on a desktop. Analytics events are appended to
// analytics.jsonl in the data directory once collection is enabled; the
// remote configuration is remote_config.json there, an object of text or
// number values. The service can be switched off (the dependency check then
// reports it disabled). Answers are delivered within the call.

#include "platform/json/Json.h"
#include "platform/services/CloudService.h"
#include "platform/services/EventLog.h"

#include <filesystem>
#include <map>

namespace zk {

class LocalCloudService : public CloudService {
public:
    static constexpr const char* AnalyticsFile = "analytics.jsonl";
    static constexpr const char* RemoteConfigFile = "remote_config.json";

    explicit LocalCloudService(std::filesystem::path dataDir, bool enabled = true);

    void SetEnabled(bool enabled) { _enabled = enabled; }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;

    void EnableAnalyticsCollection() override { _collecting = _enabled; }
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;

    void SubscribeMessaging(std::function<void(const std::string&)> onMessage,
                            std::function<void(const std::string&)> onToken) override;

    void FetchRemoteConfig(double cacheSeconds, std::function<void(FetchTaskResult)> done) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    void ActivateFetched() override;
    std::string GetRemoteString(std::string_view key) const override;

    int FetchCount() const { return _fetches; }

private:
    void Append(std::string_view name, const EventParams& params);

    bool _enabled;
    bool _collecting = false;
    EventLog _analytics;
    std::filesystem::path _remoteFile;
    FetchInfo _lastFetch;
    std::map<std::string, std::string, std::less<>> _fetched;
    std::map<std::string, std::string, std::less<>> _active;
    int _fetches = 0;
};

} // namespace zk
