#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LocalAttributionService.h"
#include "platform/services/LocalCloudService.h"
#include "platform/services/ServiceKeys.h"
#include "platform/services/Services.h"
#include "platform/store/Settings.h"
#include "support/JsonLines.h"
#include "support/LocalHttpServer.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Replaces any old content. Binary mode writes the bytes exactly as given.
void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

TEST(LocalCloudServiceTest, EventsAreWrittenOnlyOnceCollectionIsEnabled)
{
    zk::Engine engine;
    zktest::ScratchDir dir;
    zk::LocalCloudService cloud(dir.Path());
    // Dropped, not queued: the log holds two lines at the end, and this event is not one of them.
    cloud.LogEvent("before");
    cloud.EnableAnalyticsCollection();
    engine.RunFor(1.5);
    cloud.LogEvent("Play_7");
    cloud.LogEvent("Play", "Level", "7");

    auto lines = zktest::ReadJsonLines(dir / zk::LocalCloudService::AnalyticsFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Play_7");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["event"], "Play");
    EXPECT_EQ(lines[1]["params"]["Level"], "7") << "parameters are text";
    // The time is taken from the engine clock, which has run 1.5 seconds. The tolerance of 0.02 is
    // a little over one frame of 1/60 second.
    EXPECT_NEAR(lines[1]["time"].get<double>(), 1.5, 0.02);
}

TEST(LocalCloudServiceTest, SwitchedOffItReportsDisabledAndCollectsNothing)
{
    zktest::ScratchDir dir;
    zk::LocalCloudService cloud(dir.Path(), false);
    // Starts at the opposite of the expected value, so a callback that was never called fails the
    // test.
    zk::DependencyStatus status = zk::DependencyStatus::Available;
    cloud.CheckAndFixDependencies([&](zk::DependencyStatus s) { status = s; });
    EXPECT_EQ(status, zk::DependencyStatus::UnavailableDisabled);
    cloud.EnableAnalyticsCollection();
    cloud.LogEvent("i_inter");
    EXPECT_FALSE(fs::exists(dir / zk::LocalCloudService::AnalyticsFile));
}

TEST(LocalCloudServiceTest, WriteFailureIsReportedToTheCaller)
{
    zktest::ScratchDir dir;
    // A folder of that name cannot be opened for writing, which forces the failure without
    // touching permissions.
    fs::create_directory(dir / zk::LocalCloudService::AnalyticsFile); // a folder where the file should be
    zk::LocalCloudService cloud(dir.Path());
    cloud.EnableAnalyticsCollection();
    EXPECT_THROW(cloud.LogEvent("i_inter"), std::runtime_error);
}

// One remote configuration file and its outcome. TimeShowInter is the text expected after
// activation, empty when the fetch yields no such value.
struct RemoteCase {
    const char* Name;
    const char* File; // nullptr: no file
    zk::LastFetchStatus Status;
    const char* TimeShowInter;
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const RemoteCase& c, std::ostream* os) { *os << c.Name; }

class RemoteFiles : public ::testing::TestWithParam<RemoteCase> {};

TEST_P(RemoteFiles, FetchThenActivate)
{
    zk::LogCapture log;
    zktest::ScratchDir dir;
    if (GetParam().File)
        WriteText(dir / zk::LocalCloudService::RemoteConfigFile, GetParam().File);
    zk::LocalCloudService cloud(dir.Path());
    bool done = false;
    cloud.FetchRemoteConfig(0.0, [&](zk::FetchTaskResult) { done = true; });
    // With a file as the source, the callback has run before FetchRemoteConfig returns, so no
    // Update is needed.
    EXPECT_TRUE(done);
    EXPECT_EQ(cloud.LastFetch().Status, GetParam().Status);
    EXPECT_EQ(cloud.GetRemoteString("time_show_inter"), "") << "fetched values wait for activation";
    cloud.ActivateFetched();
    EXPECT_EQ(cloud.GetRemoteString("time_show_inter"), GetParam().TimeShowInter);
}

// A number is read back as text, 40 giving "40", and an array beside it does not spoil the fetch.
// A missing file counts as a success without values, while cut-off JSON and a top-level array are
// failures.
INSTANTIATE_TEST_SUITE_P(
    All, RemoteFiles,
    ::testing::Values(RemoteCase{"Text", R"({"time_show_inter": "40"})", zk::LastFetchStatus::Success, "40"},
                      RemoteCase{"Number", R"({"time_show_inter": 40, "other": [1]})", zk::LastFetchStatus::Success, "40"},
                      RemoteCase{"Empty", R"({"time_show_inter": ""})", zk::LastFetchStatus::Success, ""},
                      RemoteCase{"NoFile", nullptr, zk::LastFetchStatus::Success, ""},
                      RemoteCase{"Broken", R"({"time_show_inter": "4)", zk::LastFetchStatus::Failure, ""},
                      RemoteCase{"NotAnObject", R"([40])", zk::LastFetchStatus::Failure, ""}),
    [](const ::testing::TestParamInfo<RemoteCase>& p) { return p.param.Name; });

// Remote configuration downloaded from a URL (a server on this machine).
class RemoteUrlTest : public ::testing::Test {
protected:
    zk::Engine engine;
    zktest::ScratchDir dir;
    zktest::LocalHttpServer server;
    // Uses dir, so it has to be declared after it.
    zk::LocalCloudService cloud{dir.Path()};
    static constexpr const char* Env = "ZARVOK_REMOTE_CONFIG_URL";
    static constexpr const char* Key = "remote_config_url";

    void SetUp() override
    {
        ASSERT_TRUE(server.Ok());
        // A URL can come from the setting or from the environment. Both are cleared so that each
        // test starts with neither.
        zk::Settings::Close();
        zk::Settings::DeleteAll();
        unsetenv(Env);
        server.Serve("/forty", {200, R"({"time_show_inter": "40", "other": 7})"});
        server.Serve("/ten", {200, R"({"time_show_inter": "10"})"});
    }
    void TearDown() override
    {
        unsetenv(Env);
        zk::Settings::DeleteAll();
    }

    // Fetches and updates the service each frame until the answer arrives.
    std::optional<zk::FetchTaskResult> Fetch()
    {
        // Stays empty if no answer comes, so a comparison with an expected result fails instead of
        // the test hanging.
        std::optional<zk::FetchTaskResult> result;
        cloud.FetchRemoteConfig(0.0, [&](zk::FetchTaskResult r) { result = r; });
        // The deadline uses the real clock because the server answers in real time, however fast
        // the engine's ticks go by.
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!result && std::chrono::steady_clock::now() < give_up) {
            engine.Tick();
            cloud.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return result;
    }
    // Activates before reading, so a call changes the service: whatever was fetched last becomes
    // current.
    std::string Active(const char* key)
    {
        cloud.ActivateFetched();
        return cloud.GetRemoteString(key);
    }
};

TEST_F(RemoteUrlTest, DownloadsTheObjectAndAnswersOnALaterUpdate)
{
    zk::Settings::SetString(Key, server.Url("/forty?token=s3cret"));
    std::optional<zk::FetchTaskResult> result;
    cloud.FetchRemoteConfig(0.0, [&](zk::FetchTaskResult r) { result = r; });
    // No Update has run yet, so the callback must not have been called and the status is still
    // pending.
    EXPECT_FALSE(result.has_value()) << "a download answers later, not within the call";
    EXPECT_EQ(cloud.LastFetch().Status, zk::LastFetchStatus::Pending);
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Tick();
        cloud.Update();
    }
    ASSERT_EQ(result, zk::FetchTaskResult::Completed);
    EXPECT_EQ(cloud.LastFetch().Status, zk::LastFetchStatus::Success);
    EXPECT_FALSE(cloud.LastFetch().FetchTime.empty());
    EXPECT_EQ(Active("time_show_inter"), "40");
    EXPECT_EQ(Active("other"), "7");
    // Exactly one request was made, and the query string reached the server unchanged.
    EXPECT_EQ(server.Targets(), (std::vector<std::string>{"/forty?token=s3cret"}));
    // The downloaded values are not saved as the configuration file, so they cannot be mistaken
    // for it in a later fetch.
    EXPECT_FALSE(std::filesystem::exists(dir / zk::LocalCloudService::RemoteConfigFile));
}

TEST_F(RemoteUrlTest, TheEnvironmentWinsOverTheSettingAndTheUrlOverTheFile)
{
    // Each of the three sources holds its own number, 99 in the file, 10 behind the setting and 40
    // behind the environment, so the value read tells which one was used.
    WriteText(dir / zk::LocalCloudService::RemoteConfigFile, R"({"time_show_inter": "99"})");
    zk::Settings::SetString(Key, server.Url("/ten"));
    ASSERT_EQ(Fetch(), zk::FetchTaskResult::Completed);
    EXPECT_EQ(Active("time_show_inter"), "10");
    setenv(Env, server.Url("/forty").c_str(), 1);
    ASSERT_EQ(Fetch(), zk::FetchTaskResult::Completed);
    EXPECT_EQ(Active("time_show_inter"), "40");
    // Both URL sources have to go before the file is used; removing the variable alone would bring
    // back the setting and its 10.
    unsetenv(Env);
    zk::Settings::DeleteKey(Key);
    ASSERT_EQ(Fetch(), zk::FetchTaskResult::Completed);
    EXPECT_EQ(Active("time_show_inter"), "99") << "without a URL the file is read again";
}

// A server reply that must make the fetch fail, and the words the log must contain for it.
struct UrlFailureCase {
    const char* Name;
    zktest::LocalHttpServer::Reply Reply;
    const char* Logged;
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const UrlFailureCase& c, std::ostream* os) { *os << c.Name; }

// Joins the URL fixture with the parameters, so each case gets its own server, service and empty
// settings.
class RemoteUrlFailures : public RemoteUrlTest, public ::testing::WithParamInterface<UrlFailureCase> {};

TEST_P(RemoteUrlFailures, ReportErrorAndKeepTheValues)
{
    // A good fetch first, so that there is an active value which the failed one could damage.
    zk::Settings::SetString(Key, server.Url("/forty"));
    ASSERT_EQ(Fetch(), zk::FetchTaskResult::Completed);
    ASSERT_EQ(Active("time_show_inter"), "40");

    server.Serve("/bad", GetParam().Reply);
    zk::Settings::SetString(Key, server.Url("/bad?token=s3cret"));
    zk::LogCapture log;
    ASSERT_EQ(Fetch(), zk::FetchTaskResult::Failed);
    EXPECT_EQ(cloud.LastFetch().Status, zk::LastFetchStatus::Failure);
    EXPECT_EQ(cloud.LastFetch().Reason, zk::FetchFailureReason::Error);
    // Active calls ActivateFetched again, so this also shows that the failed fetch left nothing
    // behind to activate.
    EXPECT_EQ(Active("time_show_inter"), "40") << "a failed fetch changes nothing";
    EXPECT_TRUE(log.Contains(GetParam().Logged)) << GetParam().Logged;
    EXPECT_TRUE(log.Contains("http://127.0.0.1:" + std::to_string(server.Port()))) << "the host is named";
    // The log names the host, but the query may carry a token and must not appear in any line.
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

// The oversized body is valid JSON with 70 * 1024 = 71680 digits, above the cap of 65536, so size
// alone fails it. The HTML page arrives with status 200 and fails in parsing; "[40]" parses but is
// not an object.
INSTANTIATE_TEST_SUITE_P(
    All, RemoteUrlFailures,
    ::testing::Values(UrlFailureCase{"NotFound", {404, "missing"}, "answered HTTP 404"},
                      UrlFailureCase{"OverTheCap", {200, "{\"time_show_inter\": \"" + std::string(70 * 1024, '1') + "\"}"},
                                     "larger than 65536 bytes"},
                      UrlFailureCase{"NotJson", {200, "<html>sign in</html>"}, "cannot be used"},
                      UrlFailureCase{"NotAnObject", {200, "[40]"}, "it is not a JSON object"}),
    [](const ::testing::TestParamInfo<UrlFailureCase>& p) { return p.param.Name; });

TEST_F(RemoteUrlTest, TimeOutIsAFailure)
{
    // The body is valid and the status is 200, but the reply is held back for 3.0 seconds. The
    // limit of 0.3 below runs out long before that, so only time can make this fetch fail.
    server.Serve("/slow", {200, R"({"time_show_inter": "40"})", 3.0});
    cloud.SetRemoteRequestOptions({10.0, 0.3, 64 * 1024});
    zk::Settings::SetString(Key, server.Url("/slow"));
    zk::LogCapture log;
    ASSERT_EQ(Fetch(), zk::FetchTaskResult::Failed);
    EXPECT_EQ(cloud.LastFetch().Reason, zk::FetchFailureReason::Error);
    EXPECT_TRUE(log.Contains("in time"));
    // Nothing was fetched before in this test, so there is no older value to fall back on.
    EXPECT_EQ(Active("time_show_inter"), "");
}

TEST_F(RemoteUrlTest, UnsupportedSchemesAreRefusedWithAClearLineAndNothingSent)
{
    // Two schemes that are not supported and one address with no scheme at all.
    const char* urls[] = {"ftp://127.0.0.1/config?token=s3cret", "file:///etc/hostname", "config.example/x"};
    for (const char* url : urls) {
        zk::Settings::SetString(Key, url);
        zk::LogCapture log;
        std::optional<zk::FetchTaskResult> result;
        cloud.FetchRemoteConfig(0.0, [&](zk::FetchTaskResult r) { result = r; });
        // No Update has been called: a refused URL is answered within the call, unlike a download.
        EXPECT_EQ(result, zk::FetchTaskResult::Failed) << "refused at once: " << url;
        EXPECT_EQ(cloud.LastFetch().Reason, zk::FetchFailureReason::Error);
        EXPECT_TRUE(log.Contains("Remote configuration URL refused")) << url;
        for (const std::string& line : log.Lines())
            EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    }
    EXPECT_TRUE(server.Targets().empty());
}

TEST(LocalAttributionServiceTest, SendsOnlyAfterStartAndWritesTheValues)
{
    zktest::ScratchDir dir;
    zk::LocalAttributionService attribution(dir.Path());
    // Sending before Start throws. The single line found in the log later shows that this event
    // was not written either.
    EXPECT_THROW(attribution.SendEvent("show_inter", {{"af_currency", "USD"}}), std::runtime_error);
    attribution.Init("some-key", "", nullptr);
    attribution.Start();
    attribution.SendEvent("show_inter", {{"af_currency", "USD"}});
    auto lines = zktest::ReadJsonLines(dir / zk::LocalAttributionService::LogFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "show_inter");
    EXPECT_EQ(lines[0]["params"]["af_currency"], "USD");
}

TEST(ServiceKeysTest, EnvironmentFirstThenSettings)
{
    zk::Settings::Close();
    zk::Settings::DeleteAll();
    const zk::ServiceKey key{"ZARVOK_TEST_SERVICE_KEY", "test.service_key"};
    // A variable set outside the test would win over the setting and upset the first two checks.
    unsetenv(key.EnvironmentVariable);
    EXPECT_EQ(zk::ServiceKeys::Read(key), "");
    zk::Settings::SetString(key.SettingKey, "from-settings");
    EXPECT_EQ(zk::ServiceKeys::Read(key), "from-settings");
    setenv(key.EnvironmentVariable, "from-env", 1);
    EXPECT_EQ(zk::ServiceKeys::Read(key), "from-env");
    setenv(key.EnvironmentVariable, "", 1);
    EXPECT_EQ(zk::ServiceKeys::Read(key), "from-settings") << "an empty variable does not hide the setting";
    unsetenv(key.EnvironmentVariable);
    zk::Settings::DeleteAll();
}

// A well-formed key has exactly 86 characters; letters, digits, "-" and "_" are accepted. The
// checks try 85 and 87 characters, an empty key and one "+" in the middle of an otherwise good
// key.
TEST(ServiceKeysTest, AdKeyShape)
{
    std::string good(86, 'a');
    // One character of each accepted kind, next to the lower-case letters that fill the rest.
    good[0] = 'Z';
    good[1] = '9';
    good[2] = '-';
    good[3] = '_';
    EXPECT_TRUE(zk::ServiceKeys::IsWellFormedAdKey(good));
    EXPECT_FALSE(zk::ServiceKeys::IsWellFormedAdKey(good.substr(1)));
    EXPECT_FALSE(zk::ServiceKeys::IsWellFormedAdKey(good + "a"));
    std::string bad = good;
    bad[40] = '+';
    EXPECT_FALSE(zk::ServiceKeys::IsWellFormedAdKey(bad));
    EXPECT_FALSE(zk::ServiceKeys::IsWellFormedAdKey(""));
}

} // namespace

namespace {

TEST(LocalCloudServiceTest, WithoutADataDirectoryNothingIsWrittenAnywhere)
{
    // The temp folder is shared with every other program: events of a run
    // without a data directory are dropped, not written there.
    zktest::ScratchDir temp, cwd;
    const char* oldTemp = std::getenv("TMPDIR");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    const std::string keep = oldTemp ? oldTemp : "";
    setenv("TMPDIR", temp.Path().c_str(), 1);
    const auto oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(cwd.Path());
    // Done after the folders are switched, so services created from here on would pick up the
    // scratch ones.
    zk::Services::Reset();
    zk::Services::Cloud().EnableAnalyticsCollection();
    EXPECT_NO_THROW(zk::Services::Cloud().LogEvent("level_start", "level", "1"));
    zk::Services::Attribution().Init("", "", nullptr);
    zk::Services::Attribution().Start();
    EXPECT_NO_THROW(zk::Services::Attribution().SendEvent("af_level", {}));
    // An empty configuration is the second way to end up without a data directory and must behave
    // like the reset state.
    zk::Services::Configure({});
    zk::Services::Cloud().EnableAnalyticsCollection();
    EXPECT_NO_THROW(zk::Services::Cloud().LogEvent("level_start"));
    zk::Services::Reset();
    // Restored before the scratch folders go out of scope, so the process is not left in a
    // directory that is being removed.
    std::filesystem::current_path(oldCwd);
    // A variable that was not set before is removed again, since an empty TMPDIR is not the same
    // as none.
    if (oldTemp)
        setenv("TMPDIR", keep.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(cwd.Path()));
}

} // namespace
