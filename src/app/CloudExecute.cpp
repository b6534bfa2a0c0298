/*
 * Runs a chain of callbacks: Start asks for the dependency check, a good answer leads to
 * InitializeCloud, that begins the fetch, and FetchComplete activates the values and has them
 * parsed into RemoteData. Update must keep running, since the service answers through it. A value
 * that is missing or malformed leaves RemoteData as it was.
 */
#include "app/CloudExecute.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace zarvok {

namespace {

// The remote text as quoted in a log line, cut short: it comes from outside.
std::string Quoted(const std::string& text)
{
    // A text of 50 characters is logged as its first 40 followed by three dots.
    constexpr size_t Shown = 40;
    return "\"" + (text.size() > Shown ? text.substr(0, Shown) + "..." : text) + "\"";
}

// A whole decimal 32-bit integer, optionally signed, nothing else.
int32_t ParseDecimal(const std::string& text)
{
    int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over here:
    // "+45" gives 45.
    if (first != last && *first == '+')
        ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range)
        throw std::out_of_range(Quoted(text) + " is out of range for a 32-bit integer");
    // Parsing stops at the first character that is not a digit, so "45s" yields 45 with the end
    // short of the last character and is refused. An empty text is refused too.
    if (ec != std::errc() || end != last || first == last)
        throw std::invalid_argument(Quoted(text) + " is not a whole decimal number");
    return value;
}

} // namespace

void CloudExecute::Start()
{
    // The qualified name is needed because the static member RemoteData hides the type of the same
    // name inside this class.
    RemoteData = ::zarvok::RemoteData{};
    // The answer may come after the scene has gone, so the callback holds a Ref and gives up when
    // it no longer resolves.
    zk::Ref<CloudExecute> self(this);
    zk::Services::Cloud().CheckAndFixDependencies([self](zk::DependencyStatus status) {
        CloudExecute* me = self.Get();
        if (!me)
            return;
        me->dependencyStatus = status;
        if (status == zk::DependencyStatus::Available)
            me->InitializeCloud();
        else
            zk::Log::Error(std::string("Could not resolve all cloud service dependencies: ") +
                           zk::DependencyStatusName(status));
    });
}

void CloudExecute::Update()
{
    zk::Services::Cloud().Update();
}

void CloudExecute::InitializeCloud()
{
    zk::CloudService& cloud = zk::Services::Cloud();
    zk::Log::Info("Enabling data collection.");
    cloud.EnableAnalyticsCollection();
    zk::Log::Info("Messaging initialized.");
    // Both messaging handlers are empty, so what they receive is dropped.
    cloud.SubscribeMessaging([](const std::string&) {}, [](const std::string&) {});
    FetchData();
    // Set once the fetch has been started, so true does not mean that the remote values have
    // arrived.
    isCloudInitialized = true;
}

void CloudExecute::FetchData()
{
    zk::Log::Info("Fetching data...");
    zk::Ref<CloudExecute> self(this);
    zk::Services::Cloud().FetchRemoteConfig(0.0, [self](zk::FetchTaskResult result) {
        if (CloudExecute* me = self.Get())
            me->FetchComplete(result);
    });
}

void CloudExecute::FetchComplete(zk::FetchTaskResult result)
{
    // The task result is only logged. What happens to the values depends on the status of the last
    // fetch, read below.
    switch (result) {
    case zk::FetchTaskResult::Canceled: zk::Log::Info("Fetch canceled."); break;
    case zk::FetchTaskResult::Failed: zk::Log::Info("Fetch encountered an error."); break;
    case zk::FetchTaskResult::Completed: zk::Log::Info("Fetch completed successfully!"); break;
    }

    zk::CloudService& cloud = zk::Services::Cloud();
    zk::FetchInfo info = cloud.LastFetch();
    switch (info.Status) {
    case zk::LastFetchStatus::Success:
        // Activation comes first, because ReadRemoteValues reads the activated values.
        cloud.ActivateFetched();
        zk::Log::Info("Remote data loaded and ready (last fetch time " + info.FetchTime + ").");
        ReadRemoteValues();
        break;
    case zk::LastFetchStatus::Failure:
        if (info.Reason == zk::FetchFailureReason::Throttled)
            zk::Log::Info("Fetch throttled until " + info.ThrottledEndTime);
        else if (info.Reason == zk::FetchFailureReason::Error)
            zk::Log::Info("Fetch failed for unknown reason");
        break;
    case zk::LastFetchStatus::Pending: zk::Log::Info("Latest Fetch call still pending."); break;
    case zk::LastFetchStatus::None: break;
    }
}

void CloudExecute::ReadRemoteValues()
{
    try {
        std::string text = zk::Services::Cloud().GetRemoteString("time_show_inter");
        if (text.empty())
            return;
        // ParseDecimal throws before the assignment takes place, so a bad text keeps the previous
        // interval and ends in the error log.
        RemoteData.TimeShowInter = ParseDecimal(text);
        zk::Log::Info("TIME SHOW INTER: " + text);
    } catch (const std::exception& e) {
        zk::Log::Error(std::string("Error: ") + e.what());
    }
}

} // namespace zarvok
