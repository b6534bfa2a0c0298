/*
 * Logs analytics events to a file and supplies remote configuration values. A fetch takes its text
 * from a file or a URL, TakeDocument turns that into _fetched, and Finish records the outcome and
 * calls the caller back. GetRemoteString reads _active, which changes only when ActivateFetched
 * copies _fetched over it, so new values need a completed fetch and then an activation. A download
 * ends only if Update keeps being called.
 */
#include "platform/services/LocalCloudService.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/resources/FileRead.h"
#include "platform/services/ServiceKeys.h"

#include <sstream>
#include <stdexcept>

namespace zk {

const char* DependencyStatusName(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Catches a value that is none of the enumerators, such as one made by a cast.
    return "UnavailableOther";
}

LocalCloudService::LocalCloudService(std::filesystem::path dataDir, bool enabled)
    : _enabled(enabled), _analytics(dataDir.empty() ? dataDir : dataDir / AnalyticsFile),
      _remoteFile(dataDir.empty() ? dataDir : dataDir / RemoteConfigFile)
{
}

LocalCloudService::~LocalCloudService() = default;

void LocalCloudService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done)
{
    if (done)
        done(_enabled ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled);
}

void LocalCloudService::Append(std::string_view name, const EventParams& params)
{
    // Collection is off at first, so events logged before EnableAnalyticsCollection are dropped
    // without an error.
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
    _lastFetch = {};
    std::string url = ServiceKeys::Read(ServiceKeys::RemoteConfigUrl);
    if (url.empty())
        FetchFile(done);
    else
        FetchUrl(url, std::move(done));
}

void LocalCloudService::FetchFile(const Done& done)
{
    std::string text;
    // Values from an earlier fetch go too when the file cannot be opened, and the next
    // ActivateFetched then empties the active set.
    if (ReadWholeFile(_remoteFile, text) == FileReadStatus::CannotOpen) {
        // Nothing configured: a successful fetch of no values.
        _fetched.clear();
        Finish(true, done);
        return;
    }
    // A file that is there but cannot be read leaves no text, which is no document: the fetch fails.
    Finish(TakeDocument(text, _remoteFile.string()), done);
}

void LocalCloudService::FetchUrl(const std::string& url, Done done)
{
    // Only the host is ever logged: the query may hold a token.
    const std::string host = HttpClient::HostForLog(url);
    // A refused URL ends the fetch before any request is made, so `done` runs within the call
    // here, unlike for a download.
    if (std::string refused = HttpClient::CheckUrl(url); !refused.empty()) {
        Log::Error("Remote configuration URL refused: " + refused + "; keeping the current values.");
        Finish(false, done);
        return;
    }
    // LastFetch reports Pending from here until the answer arrives and Finish replaces it.
    _lastFetch.Status = LastFetchStatus::Pending;
    if (!_http)
        _http = std::make_unique<HttpClient>();
    // Delivered by Update, through this service's own client: `this` outlives it.
    _http->Get(url, _remoteOptions, [this, host, done = std::move(done)](const HttpResponse& answer) {
        if (!answer.Ok) {
            Log::Warning("Remote configuration from " + host + " not fetched: " + answer.Error);
            Finish(false, done);
            return;
        }
        Finish(TakeDocument(answer.Body, host), done);
    });
}

bool LocalCloudService::TakeDocument(std::string_view text, const std::string& source)
{
    json::ParseResult parsed = json::ParseUntrusted(text);
    // The parse result is tested first because Document is dereferenced right after it.
    if (!parsed || !parsed.Document->is_object()) {
        Log::Warning("Remote configuration " + source + " cannot be used: " +
                     (parsed ? std::string("it is not a JSON object") : parsed.Error));
        return false;
    }
    // Built aside and moved in whole, so the new document replaces the old values instead of
    // merging with them: a key it lacks is gone.
    Values values;
    for (const auto& [key, value] : parsed.Document->items()) {
        // Numbers and booleans are kept as their JSON text and other kinds are skipped: {"a": 5,
        // "b": true, "c": null} gives "5" for a, "true" for b and no entry for c.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            values[key] = value.dump();
    }
    _fetched = std::move(values);
    return true;
}

void LocalCloudService::Finish(bool success, const Done& done)
{
    _lastFetch = {};
    if (success) {
        _lastFetch.Status = LastFetchStatus::Success;
        std::ostringstream when;
        // This is the unscaled clock in seconds, not a calendar date. The stream keeps six
        // significant digits, so 1234.567 becomes "1234.57".
        when << Time::UnscaledSeconds();
        _lastFetch.FetchTime = when.str();
    } else {
        _lastFetch.Status = LastFetchStatus::Failure;
        _lastFetch.Reason = FetchFailureReason::Error;
    }
    // Called last, so that `done` can already read LastFetch and activate the new values.
    if (done)
        done(success ? FetchTaskResult::Completed : FetchTaskResult::Failed);
}

void LocalCloudService::Update()
{
    if (_http)
        _http->Poll();
}

void LocalCloudService::ActivateFetched()
{
    // Copied rather than moved, so activating again without a new fetch keeps the same values.
    _active = _fetched;
}

std::string LocalCloudService::GetRemoteString(std::string_view key) const
{
    auto it = _active.find(key);
    return it == _active.end() ? std::string() : it->second;
}

} // namespace zk
