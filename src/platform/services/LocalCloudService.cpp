#include "platform/services/LocalCloudService.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <fstream>
#include <sstream>

namespace zk {

const char* DependencyStatusName(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

LocalCloudService::LocalCloudService(std::filesystem::path dataDir, bool enabled)
    : _enabled(enabled), _analytics(dataDir / AnalyticsFile), _remoteFile(dataDir / RemoteConfigFile)
{
}

void LocalCloudService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done)
{
    if (done)
        done(_enabled ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled);
}

void LocalCloudService::Append(std::string_view name, const EventParams& params)
{
    if (!_collecting)
        return;
    std::string error;
    if (!_analytics.Append(name, params, Time::UnscaledSeconds(), &error))
        throw std::runtime_error("analytics: " + error);
}

void LocalCloudService::LogEvent(std::string_view name)
{
    Append(name, {});
}

void LocalCloudService::LogEvent(std::string_view name, std::string_view parameter, std::string_view value)
{
    Append(name, {{std::string(parameter), std::string(value)}});
}

void LocalCloudService::SubscribeMessaging(std::function<void(const std::string&)>,
                                           std::function<void(const std::string&)>)
{
    // No push messages reach a desktop.
}

void LocalCloudService::FetchRemoteConfig(double, std::function<void(FetchTaskResult)> done)
{
    ++_fetches;
    _fetched.clear();
    _lastFetch = {};
    std::ifstream in(_remoteFile, std::ios::binary);
    if (!in) {
        // Nothing configured: a successful fetch of no values.
        _lastFetch.Status = LastFetchStatus::Success;
    } else {
        std::stringstream text;
        text << in.rdbuf();
        json::ParseResult parsed = json::ParseUntrusted(text.str());
        if (!parsed || !parsed.Document->is_object()) {
            Log::Warning("Remote configuration " + _remoteFile.string() + " cannot be used: " +
                         (parsed ? std::string("it is not a JSON object") : parsed.Error));
            _lastFetch.Status = LastFetchStatus::Failure;
            _lastFetch.Reason = FetchFailureReason::Error;
        } else {
            for (const auto& [key, value] : parsed.Document->items()) {
                if (value.is_string())
                    _fetched[key] = value.get<std::string>();
                else if (value.is_number() || value.is_boolean())
                    _fetched[key] = value.dump();
            }
            _lastFetch.Status = LastFetchStatus::Success;
        }
    }
    if (_lastFetch.Status == LastFetchStatus::Success) {
        std::ostringstream when;
        when << Time::UnscaledSeconds();
        _lastFetch.FetchTime = when.str();
    }
    if (done)
        done(_lastFetch.Status == LastFetchStatus::Success ? FetchTaskResult::Completed : FetchTaskResult::Failed);
}

void LocalCloudService::ActivateFetched()
{
    _active = _fetched;
}

std::string LocalCloudService::GetRemoteString(std::string_view key) const
{
    auto it = _active.find(key);
    return it == _active.end() ? std::string() : it->second;
}

} // namespace zk
