#pragma once
// The cloud service: a dependency check, analytics, push messaging and remote
// configuration. Asynchronous answers are delivered on the main thread.

#include <functional>
#include <string>
#include <string_view>

namespace zk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

enum class FetchTaskResult { Completed, Failed, Canceled };
enum class LastFetchStatus { Success, Failure, Pending, None };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
    LastFetchStatus Status = LastFetchStatus::None;
    FetchFailureReason Reason = FetchFailureReason::None;
    std::string ThrottledEndTime;
    std::string FetchTime;
};

class CloudService {
public:
    virtual ~CloudService() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;

    virtual void EnableAnalyticsCollection() = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;

    virtual void SubscribeMessaging(std::function<void(const std::string&)> onMessage,
                                    std::function<void(const std::string&)> onToken) = 0;

    virtual void FetchRemoteConfig(double cacheSeconds, std::function<void(FetchTaskResult)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void ActivateFetched() = 0;
    // Empty when the key is not present among the active values.
    virtual std::string GetRemoteString(std::string_view key) const = 0;

    // Delivers finished asynchronous answers; called once a frame by the
    // game's cloud component.
    virtual void Update() {}
};

} // namespace zk
