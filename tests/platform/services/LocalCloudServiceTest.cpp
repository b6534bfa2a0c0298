#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LocalAttributionService.h"
#include "platform/services/LocalCloudService.h"
#include "platform/services/ServiceKeys.h"
#include "platform/store/Settings.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<nlohmann::json> ReadLines(const fs::path& file)
{
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}

void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

TEST(LocalCloudServiceTest, EventsAreWrittenOnlyOnceCollectionIsEnabled)
{
    zk::Engine engine;
    zktest::ScratchDir dir;
    zk::LocalCloudService cloud(dir.Path());
    cloud.LogEvent("before");
    cloud.EnableAnalyticsCollection();
    engine.RunFor(1.5);
    cloud.LogEvent("Play_7");
    cloud.LogEvent("Play", "Level", "7");

    auto lines = ReadLines(dir / zk::LocalCloudService::AnalyticsFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Play_7");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["event"], "Play");
    EXPECT_EQ(lines[1]["params"]["Level"], "7") << "parameters are text";
    EXPECT_NEAR(lines[1]["time"].get<double>(), 1.5, 0.02);
}

TEST(LocalCloudServiceTest, SwitchedOffItReportsDisabledAndCollectsNothing)
{
    zktest::ScratchDir dir;
    zk::LocalCloudService cloud(dir.Path(), false);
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
    fs::create_directory(dir / zk::LocalCloudService::AnalyticsFile); // a folder where the file should be
    zk::LocalCloudService cloud(dir.Path());
    cloud.EnableAnalyticsCollection();
    EXPECT_THROW(cloud.LogEvent("i_inter"), std::runtime_error);
}

struct RemoteCase {
    const char* Name;
    const char* File; // nullptr: no file
    zk::LastFetchStatus Status;
    const char* TimeShowInter;
};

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
    EXPECT_TRUE(done);
    EXPECT_EQ(cloud.LastFetch().Status, GetParam().Status);
    EXPECT_EQ(cloud.GetRemoteString("time_show_inter"), "") << "fetched values wait for activation";
    cloud.ActivateFetched();
    EXPECT_EQ(cloud.GetRemoteString("time_show_inter"), GetParam().TimeShowInter);
}

INSTANTIATE_TEST_SUITE_P(
    All, RemoteFiles,
    ::testing::Values(RemoteCase{"Text", R"({"time_show_inter": "40"})", zk::LastFetchStatus::Success, "40"},
                      RemoteCase{"Number", R"({"time_show_inter": 40, "other": [1]})", zk::LastFetchStatus::Success, "40"},
                      RemoteCase{"Empty", R"({"time_show_inter": ""})", zk::LastFetchStatus::Success, ""},
                      RemoteCase{"NoFile", nullptr, zk::LastFetchStatus::Success, ""},
                      RemoteCase{"Broken", R"({"time_show_inter": "4)", zk::LastFetchStatus::Failure, ""},
                      RemoteCase{"NotAnObject", R"([40])", zk::LastFetchStatus::Failure, ""}),
    [](const ::testing::TestParamInfo<RemoteCase>& p) { return p.param.Name; });

TEST(LocalAttributionServiceTest, SendsOnlyAfterStartAndWritesTheValues)
{
    zktest::ScratchDir dir;
    zk::LocalAttributionService attribution(dir.Path());
    EXPECT_THROW(attribution.SendEvent("show_inter", {{"af_currency", "USD"}}), std::runtime_error);
    attribution.Init("some-key", "", nullptr);
    attribution.Start();
    attribution.SendEvent("show_inter", {{"af_currency", "USD"}});
    auto lines = ReadLines(dir / zk::LocalAttributionService::LogFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "show_inter");
    EXPECT_EQ(lines[0]["params"]["af_currency"], "USD");
}

TEST(ServiceKeysTest, EnvironmentFirstThenSettings)
{
    zk::Settings::Close();
    zk::Settings::DeleteAll();
    const zk::ServiceKey key{"ZARVOK_TEST_SERVICE_KEY", "test.service_key"};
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

TEST(ServiceKeysTest, AdKeyShape)
{
    std::string good(86, 'a');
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
