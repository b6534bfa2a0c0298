#pragma once
// The cloud service on a desktop. Analytics events are appended to
// analytics.jsonl in the data directory once collection is enabled. The
// remote configuration, an object of text or number values, is downloaded
// from the URL in ServiceKeys::RemoteConfigUrl when one is set, else read
// from remote_config.json there. The service can be switched off (the
// dependency check then reports it disabled). Answers are delivered within
// the call, except a download's, which Update delivers once it has arrived.
// A failed fetch keeps the values fetched before.

#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/services/CloudService.h"
#include "platform/services/EventLog.h"

#include <filesystem>
#include <map>
#include <memory>

namespace zk {

class LocalCloudService : public CloudService {
public:
    static constexpr const char* AnalyticsFile = "analytics.jsonl";
    static constexpr const char* RemoteConfigFile = "remote_config.json";

    explicit LocalCloudService(std::filesystem::path dataDir, bool enabled = true);
    ~LocalCloudService() override;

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
    void Update() override;

    int FetchCount() const { return _fetches; }
    // Time-outs and size cap of the download (10 s, 64 KiB unless set).
    void SetRemoteRequestOptions(const HttpRequestOptions& options) { _remoteOptions = options; }

private:
    using Done = std::function<void(FetchTaskResult)>;
    using Values = std::map<std::string, std::string, std::less<>>;

    void Append(std::string_view name, const EventParams& params);
    void FetchFile(const Done& done);
    void FetchUrl(const std::string& url, Done done);
    // Takes the values of a fetched document; false (and a warning naming
    // `source`) when it is not a usable JSON object.
    bool TakeDocument(std::string_view text, const std::string& source);
    void Finish(bool success, const Done& done);

    bool _enabled;
    bool _collecting = false;
    EventLog _analytics;
    std::filesystem::path _remoteFile;
    FetchInfo _lastFetch;
    Values _fetched;
    Values _active;
    int _fetches = 0;
    HttpRequestOptions _remoteOptions;
    std::unique_ptr<HttpClient> _http; // made on the first download
};

} // namespace zk
