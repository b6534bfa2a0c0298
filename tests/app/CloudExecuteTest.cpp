/*
 * Checks how remote values reach CloudExecute::RemoteData, which analytics events are written, and
 * that keys stay out of the log and the event files. Remote values come from a file in the scratch
 * folder or from a URL in the settings; either has to be in place before BuildScene, which starts
 * the fetch. A file is read within BuildScene's three ticks, while a download may need more.
 * RemoteData and isCloudInitialized are static and outlive a scene, so the fixture resets the flag
 * and a new scene replaces the record.
 */
#include "AdsTestSupport.h"

#include "app/AdsRewardID.h"
#include "app/GameAnalytic.h"
#include "platform/core/Log.h"
#include "support/LocalHttpServer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace zarvok {
namespace {

using Strings = std::vector<std::string>;

class CloudExecuteTest : public testing::ServicesScene {};

struct RemoteValueCase {
    const char* Name;
    const char* Remote; // nullptr: no remote configuration at all
    int32_t Expected;
    const char* LogLine; // expected fragment, or nullptr
    const char* Absent;  // fragment that must not be logged, or nullptr
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const RemoteValueCase& c, std::ostream* os) { *os << c.Name; }

class RemoteValues : public CloudExecuteTest, public ::testing::WithParamInterface<RemoteValueCase> {};

TEST_P(RemoteValues, TimeShowInter)
{
    const RemoteValueCase& c = GetParam();
    if (c.Remote)
        WriteRemote(c.Remote);
    CloudExecute::RemoteData.TimeShowInter = 99; // left over from an earlier scene: replaced by a fresh record
    zk::LogCapture log;
    BuildScene();
    EXPECT_EQ(CloudExecute::RemoteData.TimeShowInter, c.Expected);
    // Expected in each case, the broken file included: a failed fetch still ends with the cloud
    // marked as initialised.
    EXPECT_TRUE(CloudExecute::isCloudInitialized);
    if (c.LogLine) {
        EXPECT_TRUE(log.Contains(c.LogLine)) << c.LogLine;
    }
    if (c.Absent) {
        EXPECT_FALSE(log.Contains(c.Absent)) << c.Absent;
    }
}

// 25 is the default that stays when no usable value arrives. Text and a JSON number are both
// accepted, but only as a whole decimal number, so "40s" and 40.5 are refused. 99999999999 does
// not fit the 32-bit field, whose largest value is 2147483647. The long junk has 54 characters, of
// which the log keeps the first 40 and adds "...", so TAIL must not appear. The broken file is cut
// off in the middle of its JSON, which fails the fetch as a whole.
INSTANTIATE_TEST_SUITE_P(
    All, RemoteValues,
    ::testing::Values(RemoteValueCase{"Forty", R"({"time_show_inter": "40"})", 40, "TIME SHOW INTER: 40", "Error: "},
                      RemoteValueCase{"FortyAsNumber", R"({"time_show_inter": 40})", 40, "TIME SHOW INTER: 40", nullptr},
                      RemoteValueCase{"Empty", R"({"time_show_inter": ""})", 25, nullptr, "TIME SHOW INTER"},
                      RemoteValueCase{"Missing", R"({})", 25, "Fetch completed successfully!", "TIME SHOW INTER"},
                      RemoteValueCase{"NoConfiguration", nullptr, 25, "Remote data loaded and ready", nullptr},
                      RemoteValueCase{"NotANumber", R"({"time_show_inter": "forty"})", 25, "Error: \"forty\" is not a whole decimal number", "TIME SHOW INTER"},
                      RemoteValueCase{"TrailingText", R"({"time_show_inter": "40s"})", 25, "Error: ", "TIME SHOW INTER"},
                      RemoteValueCase{"Fraction", R"({"time_show_inter": 40.5})", 25, "Error: ", "TIME SHOW INTER"},
                      RemoteValueCase{"TooLarge", R"({"time_show_inter": "99999999999"})", 25, "Error: \"99999999999\" is out of range", "TIME SHOW INTER"},
                      RemoteValueCase{"LongJunkIsCutInTheLog", R"({"time_show_inter": "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijTAIL"})",
                                      25, "Error: \"abcdefghijabcdefghijabcdefghijabcdefghij...\" is not", "TAIL"},
                      RemoteValueCase{"BrokenFile", R"({"time_show_inter": )", 25, "Fetch failed for unknown reason",
                                      "Remote data loaded"}),
    [](const ::testing::TestParamInfo<RemoteValueCase>& p) { return p.param.Name; });

struct RemoteUrlCase {
    const char* Name;
    zktest::LocalHttpServer::Reply Reply;
    int32_t Expected;
    Strings LogInOrder;
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const RemoteUrlCase& c, std::ostream* os) { *os << c.Name; }

class RemoteUrls : public CloudExecuteTest, public ::testing::WithParamInterface<RemoteUrlCase> {};

// The download answers some frames after the scene starts; the values are
// read then, with the same log lines as from the file.
TEST_P(RemoteUrls, ValuesAreReadWhenTheDownloadCompletes)
{
    const RemoteUrlCase& c = GetParam();
    zktest::LocalHttpServer server;
    ASSERT_TRUE(server.Ok());
    server.Serve("/config", c.Reply);
    // The fixture's DeleteAll calls clear this setting, so the URL does not carry over to tests
    // that read the file.
    zk::Settings::SetString("remote_config_url", server.Url("/config"));
    zk::LogCapture log;
    BuildScene();
    // The download runs in real time, so the wait is bounded by a clock and not by a number of
    // ticks. The short sleep gives the download time, and the tick lets the engine take in the
    // answer.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (cloud->LastFetch().Status == zk::LastFetchStatus::Pending && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Tick();
    }
    // In the NotFound case 25 is also the value before an answer arrives, so the log lines below
    // are what show that the fetch ended.
    EXPECT_EQ(CloudExecute::RemoteData.TimeShowInter, c.Expected);
    EXPECT_TRUE(CloudExecute::isCloudInitialized);
    // The search resumes at the last match, so the fragments must appear in this order, with other
    // lines allowed between them. If one is missing, the index reaches the end and the later ones
    // fail too.
    size_t at = 0;
    for (const std::string& expected : c.LogInOrder) {
        while (at < log.Lines().size() && log.Lines()[at].find(expected) == std::string::npos)
            ++at;
        EXPECT_LT(at, log.Lines().size()) << "\"" << expected << "\" missing or out of order";
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, RemoteUrls,
    ::testing::Values(RemoteUrlCase{"Forty",
                                    {200, R"({"time_show_inter": "40"})"},
                                    40,
                                    {"Fetching data...", "Fetch completed successfully!",
                                     "Remote data loaded and ready (last fetch time ", "TIME SHOW INTER: 40"}},
                      RemoteUrlCase{"NotFound",
                                    {404, "missing"},
                                    25,
                                    {"Fetching data...", "Fetch encountered an error.", "Fetch failed for unknown reason"}}),
    [](const ::testing::TestParamInfo<RemoteUrlCase>& p) { return p.param.Name; });

TEST_F(CloudExecuteTest, UnavailableServiceSendsNothingFetchesNothingAndPlaysOnWithDefaults)
{
    // Replaces the services set up by the fixture and points ads and cloud at the new ones, so it
    // has to come before BuildScene.
    Install(false);
    // The file offers 40, so the 25 expected below shows that it was not read.
    WriteRemote(R"({"time_show_inter": "40"})");
    zk::LogCapture log;
    BuildScene();
    auto* cloudExecute = zk::FindObjectOfType<CloudExecute>();
    ASSERT_NE(cloudExecute, nullptr);
    EXPECT_EQ(cloudExecute->dependencyStatus, zk::DependencyStatus::UnavailableDisabled);
    EXPECT_TRUE(log.Contains("UnavailableDisabled"));
    EXPECT_FALSE(CloudExecute::isCloudInitialized);
    EXPECT_EQ(cloud->FetchCount(), 0);
    EXPECT_EQ(CloudExecute::RemoteData.TimeShowInter, 25);

    GameAnalytic::PlayLevelFunnel();
    manager->ShowInter();
    engine.RunFor(2.0);
    EXPECT_FALSE(std::filesystem::exists(dir / zk::LocalCloudService::AnalyticsFile));
    // Ads still play, paced by the default interval.
    EXPECT_EQ(displayed, (Strings{"i"}));
    // 2 + 22.5 = 24.5 s since the ad was requested, just below 25; one more second makes 25.5 and
    // ends the interval.
    engine.RunFor(22.5);
    EXPECT_FALSE(manager->IsShowAds);
    engine.RunFor(1.0);
    EXPECT_TRUE(manager->IsShowAds);
}

struct ModeCase {
    const char* Name;
    GameEnum::GameMode Mode;
    Strings Expected;
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.Name; }

class AnalyticsModes : public CloudExecuteTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AnalyticsModes, LevelEventsOnlyInTheirMode)
{
    // BuildScene writes no event itself, so the whole file can be compared with what the seven
    // calls below produce.
    BuildScene();
    GameSave::GameMode = GetParam().Mode;
    GameAnalytic::PlayLevelFunnel();
    GameAnalytic::PlayLevel();
    GameAnalytic::PlayLevelWin();
    GameAnalytic::PlayLevelLose();
    GameAnalytic::PlayInterLevel();
    GameAnalytic::InterClick();
    GameAnalytic::RewardAds();
    EXPECT_EQ(Analytics(), GetParam().Expected);
}

// The level in Play_7 is the 7 saved by SetUp. In campaign mode the seven calls give seven events
// in call order. In arena mode they give three: the win, lose and Inter_Ads events are left out
// and PlayIo is the only play event.
INSTANTIATE_TEST_SUITE_P(
    All, AnalyticsModes,
    ::testing::Values(ModeCase{"Campaign",
                               GameEnum::GameMode::Campaign,
                               {"Play_7", "Play", "Level_Win_Campaign", "Level_Lose_Campaign", "Inter_Ads", "i_inter_click", "i_reward"}},
                      ModeCase{"Arena", GameEnum::GameMode::MultiPlayer, {"PlayIo", "i_inter_click", "i_reward"}}),
    [](const ::testing::TestParamInfo<ModeCase>& p) { return p.param.Name; });

TEST_F(CloudExecuteTest, CampaignEventsCarryTheLevelAsText)
{
    BuildScene();
    GameAnalytic::PlayLevel();
    GameAnalytic::PlayLevelWin();
    GameAnalytic::PlayLevelLose();
    auto lines = Lines(zk::LocalCloudService::AnalyticsFile);
    ASSERT_EQ(lines.size(), 3u);
    // The level is compared as text: in JSON the number 7 is not equal to the string "7".
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"Level", "7"}}));
    EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"LevelWin", "7"}}));
    EXPECT_EQ(lines[2]["params"], (nlohmann::json{{"LevelLose", "7"}}));
}

TEST_F(CloudExecuteTest, AFailedEventSendIsLoggedAndPlayGoesOn)
{
    BuildScene();
    // A folder at the file's path makes opening it for append fail, whatever rights the test runs
    // with.
    std::filesystem::create_directory(dir / zk::LocalCloudService::AnalyticsFile);
    zk::LogCapture log;
    EXPECT_NO_THROW(GameAnalytic::PlayLevelWin());
    EXPECT_TRUE(log.Contains("analytics: cannot append to"));
}

TEST_F(CloudExecuteTest, SecretsNeverReachTheLogOrTheEventFiles)
{
    const std::string adKey = std::string(40, 'K') + "-_" + std::string(44, 'q');
    const std::string attributionKey = "attribution-secret-7fd1";
    ASSERT_EQ(adKey.size(), 86u);
    // Both keys are set before BuildScene so that the components meet them during start-up, when a
    // careless log line would show them.
    setenv("ZARVOK_AD_SERVICE_KEY", adKey.c_str(), 1);
    zk::Settings::SetString("services.attribution_key", attributionKey);
    {
        zk::LogCapture log;
        BuildScene();
        manager->ShowInter();
        manager->ShowRewardVideo(AdsRewardID::Revive, [](int32_t) {});
        engine.RunFor(4.0);
        for (const std::string& line : log.Lines()) {
            EXPECT_EQ(line.find(adKey), std::string::npos) << line;
            EXPECT_EQ(line.find(attributionKey), std::string::npos) << line;
        }
    }
    ASSERT_FALSE(Attribution().empty()) << "the run did reach the attribution service";
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        // The settings file is skipped because the test itself stored the attribution key in the
        // settings.
        if (!entry.is_regular_file() || entry.path().filename() == zk::Settings::FileName)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(bytes.find(adKey), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find(attributionKey), std::string::npos) << entry.path();
    }

    // A malformed key is reported as such, still without its value.
    setenv("ZARVOK_AD_SERVICE_KEY", "short-secret-abc", 1);
    // A new capture, opened after the first has gone out of scope, holds only what is logged from
    // here on.
    zk::LogCapture log;
    zk::SceneManager::Active().CreateObject("Ads2").AddComponent<AdsManager>();
    EXPECT_TRUE(log.Contains("malformed"));
    EXPECT_FALSE(log.Contains("short-secret-abc"));
    // The environment belongs to the process and the fixture does not clean it, so the variable
    // would otherwise reach later tests.
    unsetenv("ZARVOK_AD_SERVICE_KEY");
}

} // namespace
} // namespace zarvok
