// The flag and name store, and the geolocation lookup against a local server.
#include "NetTestSupport.h"

#include "app/TavExecute.h"
#include "data/GameModels.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/resources/Resources.h"
#include "platform/services/LocalSocialService.h"
#include "support/JsonLines.h"
#include "support/LocalHttpServer.h"

#include <algorithm>
#include <ostream>
#include <set>

namespace zarvok {
namespace {

using Server = zktest::LocalHttpServer;
using Strings = std::vector<std::string>;

std::string SavedCode()
{
    // A code that was never set and an empty one both read as "", so tests can compare with a
    // plain string.
    return GameModels::GetGameData().CountryCode.value_or("");
}

// Counts the lines that contain the fragment, not its occurrences; a line holding it twice counts
// once.
size_t CountLines(const zk::LogCapture& log, const std::string& fragment)
{
    return static_cast<size_t>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                             [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

// The store's lists are static and would carry over from one test to the next. They and the
// resource cache are therefore emptied both before and after each test.
class TavExecuteTest : public testing::NetScene {
protected:
    void SetUp() override
    {
        NetScene::SetUp();
        TavExecute::Unload();
        zk::Resources::Clear();
        ASSERT_TRUE(server.Ok());
    }
    void TearDown() override
    {
        TavExecute::Unload();
        zk::Resources::Clear();
        NetScene::TearDown();
    }

    // A scene object holding a TavExecute, started.
    TavExecute& AddStore()
    {
        auto& store = zk::SceneManager::Active().CreateObject("TavExecute").AddComponent<TavExecute>();
        // The store starts with this tick, loading its lists and beginning the lookup. Settings,
        // environment and resources must be in place before AddStore is called.
        engine.Tick();
        return store;
    }
    // Points the lookup at the local server. The store adds the final "json" itself, so the server
    // sees a request for /json.
    void UseService() { zk::Settings::SetString("geoip_url", server.Url("")); }

    Server server;
};

// One answer of the service and its expected effect. An empty Saved means the answer must be
// refused, and Logged is a fragment that must appear in exactly one log line.
struct LookupCase {
    const char* Name;
    Server::Reply Reply;
    const char* Saved;
    const char* Logged;
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.Name; }

// Joins the store fixture with the parameter, so each case gets its own server, settings and empty
// lists.
class Lookups : public TavExecuteTest, public ::testing::WithParamInterface<LookupCase> {};

// Each case sends one request and then checks the saved code and the log together: a valid answer
// leaves no error line, a refused one leaves exactly one and saves nothing.
TEST_P(Lookups, OnlyAValidCodeIsSaved)
{
    const LookupCase& c = GetParam();
    server.Serve("/json", c.Reply);
    UseService();
    // Short time-outs for the slow case; the others answer at once.
    HTTPClientMain::Instance().SetRequestOptions({10.0, 0.5, 64 * 1024});
    zk::LogCapture log;
    AddStore();
    TickUntilAnswered();
    EXPECT_EQ(server.Targets(), Strings{"/json"});
    EXPECT_EQ(SavedCode(), c.Saved);
    EXPECT_EQ(CountLines(log, c.Logged), 1u) << c.Logged;
    // Tests the first character, so an empty string takes the branch for refused answers.
    if (*c.Saved) {
        // Saved with the whole record: a fresh load reads it back.
        TavSave::TavConfig = {};
        // Memory was just cleared, so a code found after this load can only have come from the
        // settings store.
        TavSave::LoadTavConfig();
        EXPECT_EQ(SavedCode(), c.Saved);
        EXPECT_EQ(CountLines(log, "ERROR: "), 0u);
    } else {
        EXPECT_EQ(CountLines(log, "ERROR: "), 1u) << "one line per refused answer";
    }
}

// The valid case also shows that "DE" is saved in lower case. ServerError carries a well-formed
// code in its body, which must still be ignored because of the status. The lambda turns Name into
// the test's name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    All, Lookups,
    ::testing::Values(
        LookupCase{"Valid", {200, R"({"country":"Germany","countryCode":"DE"})"}, "de", "country code \"de\""},
        LookupCase{"ThreeLetters", {200, R"({"countryCode":"DEU"})"}, "", "ERROR: the geolocation answer's countryCode \"DEU\""},
        LookupCase{"PathLike", {200, R"({"countryCode":"../../etc"})"}, "", "is not two letters"},
        LookupCase{"NotJson", {200, "<html>hello</html>"}, "", "ERROR: the geolocation answer is not JSON"},
        LookupCase{"NoField", {200, R"({"status":"fail"})"}, "", "has no countryCode"},
        LookupCase{"ServerError", {500, R"({"countryCode":"DE"})"}, "", "answered HTTP 500"},
        LookupCase{"Huge", {200, R"({"countryCode":"DE","pad":")" + std::string(200000, 'x') + "\"}"}, "", "is larger than"},
        LookupCase{"Slow", {200, R"({"countryCode":"DE"})", 3.0}, "", "in time"}),
    [](const ::testing::TestParamInfo<LookupCase>& p) { return p.param.Name; });

TEST_F(TavExecuteTest, WithoutAServiceNothingIsSentAndTheDefaultFlagStays)
{
    zk::LogCapture log;
    AddStore();
    engine.Ticks(3);
    EXPECT_FALSE(HTTPClientMain::Exists()) << "no web client was needed";
    EXPECT_TRUE(server.Targets().empty());
    EXPECT_EQ(CountLines(log, "Geolocation: no service is set"), 1u);
    EXPECT_EQ(SavedCode(), "");
    EXPECT_EQ(TavExecute::GetMyFlag().Name, "default");
}

TEST_F(TavExecuteTest, ASavedCountryCodeMeansNoRequest)
{
    // The server would answer with another country, so a request sent by mistake shows up both in
    // Targets and in the saved code.
    server.Serve("/json", {200, R"({"countryCode":"FR"})"});
    UseService();
    // Must come before AddStore, because the store decides at its start whether a lookup is
    // needed.
    GameModels::SetCountryCode("br");
    AddStore();
    engine.Ticks(3);
    EXPECT_TRUE(server.Targets().empty());
    EXPECT_EQ(SavedCode(), "br");
    EXPECT_EQ(TavExecute::GetMyFlag().Name, "br");
}

// The address here has a path and ends in a slash. The result is /geo/json, so the slash is not
// doubled and the path is kept.
TEST_F(TavExecuteTest, TheEnvironmentNamesTheServiceToo)
{
    server.Serve("/geo/json", {200, R"({"countryCode":"jp"})"});
    ::setenv("ZARVOK_GEOIP_URL", server.Url("/geo/").c_str(), 1);
    AddStore();
    TickUntilAnswered();
    ::unsetenv("ZARVOK_GEOIP_URL");
    EXPECT_EQ(server.Targets(), Strings{"/geo/json"});
    EXPECT_EQ(SavedCode(), "jp");
}

// Here the store is added while its scene is being built, not to a running scene. Nothing ticks
// the engine before TickUntilAnswered, whose first tick has to start the store.
TEST_F(TavExecuteTest, AStoreBuiltWithItsSceneStartsAndLooksUp)
{
    zk::SceneManager::Register("WithStore", [](zk::Scene& scene) { scene.CreateObject("TavExecute").AddComponent<TavExecute>(); });
    server.Serve("/json", {200, R"({"countryCode":"NZ"})"});
    UseService();
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow("WithStore"));
    TickUntilAnswered();
    EXPECT_EQ(server.Targets(), Strings{"/json"});
    EXPECT_EQ(SavedCode(), "nz");
}

// Both scenes have a store. The first survives the change, and the second starts as well but must
// neither load the lists again nor start the social service again.
TEST_F(TavExecuteTest, TheFirstStoreLoadsOnceAndOutlivesTheScene)
{
    zk::SceneManager::Register("Next", [](zk::Scene& scene) { scene.CreateObject("TavExecute").AddComponent<TavExecute>(); });
    // The failing answer keeps the country code unknown, which is why the second store sends a
    // request of its own.
    server.Serve("/json", {500, ""});
    UseService();
    TavExecute& first = AddStore();
    TickUntilAnswered();
    // This reference turns false once its object is destroyed, so it can tell whether the first
    // store lived through the scene change.
    zk::Ref<TavExecute> kept(&first);
    ASSERT_GE(TavExecute::NameList.size(), 300u) << "the game's names file";
    ASSERT_GE(TavExecute::FlagList.size(), 200u) << "the game's flags";
    TavExecute::NameList = {"only me"}; // a second load would replace this

    zk::SceneManager::LoadScene("Next");
    engine.Tick();
    TickUntilAnswered();
    EXPECT_TRUE(kept) << "the first store moved to the persistent scene";
    EXPECT_EQ(TavExecute::NameList, Strings{"only me"});
    EXPECT_EQ(TavExecute::GetRivalNames(9), Strings{"only me"}) << "whichever copy is found, the lists are shared";
    EXPECT_EQ(server.Targets().size(), 2u) << "each store that starts looks again while no code is known";
    EXPECT_EQ(zktest::ReadJsonEvents(dir / zk::LocalSocialService::LogFile), Strings{"activate_app"})
        << "the social service is started once";
}

TEST_F(TavExecuteTest, NamesAreTheLinesOfTheNamesResource)
{
    // Registered before the store starts, so this text takes the place of the game's names file.
    zk::Resources::RegisterText("names", "Ana\r\nBo\r\n");
    AddStore();
    // The text is split at each \n and the \r before it is dropped. The final line break leaves an
    // empty last entry, and even an empty text gives one empty line.
    EXPECT_EQ(TavExecute::NameList, (Strings{"Ana", "Bo", ""}));

    const std::pair<std::string, Strings> cases[] = {
        {"", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {"\r", {""}},
        {"one", {"one"}},
        {"中文\r\nLatin", {"中文", "Latin"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(TavExecute::TextResourceToList(text), lines) << text;
}

TEST_F(TavExecuteTest, RivalsDrawDistinctEntriesInAFreshOrderEachCall)
{
    AddStore();
    // A fixed seed makes the draws repeatable. Without it, two draws could by rare chance have the
    // same order and fail the test.
    zk::Random::Seed(7);
    auto first = TavExecute::GetRivalFlags(9);
    auto second = TavExecute::GetRivalFlags(9);
    ASSERT_EQ(first.size(), 9u);
    std::set<std::string> names;
    for (const FlagImage& f : first) {
        EXPECT_TRUE(f) << f.Name;
        names.insert(f.Name);
    }
    // A set drops duplicates, so nine names in it mean that no flag was drawn twice.
    EXPECT_EQ(names.size(), 9u);
    auto nameOf = [](const FlagImage& f) { return f.Name; };
    Strings a, b;
    std::transform(first.begin(), first.end(), std::back_inserter(a), nameOf);
    std::transform(second.begin(), second.end(), std::back_inserter(b), nameOf);
    // Compares the names in drawn order; the same nine flags in another order would also pass.
    EXPECT_NE(a, b);

    auto rivals = TavExecute::GetRivalNames(9);
    EXPECT_EQ(std::set<std::string>(rivals.begin(), rivals.end()).size(), 9u);

    // With three names and nine wanted, all three come back once each. They are sorted before the
    // comparison because the draw order is random.
    TavExecute::NameList = {"a", "b", "c"};
    auto all = TavExecute::GetRivalNames(9);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (Strings{"a", "b", "c"})) << "fewer when the list is shorter";
    EXPECT_TRUE(TavExecute::GetRivalNames(0).empty());
    EXPECT_TRUE(TavExecute::GetRivalNames(-1).empty());
}

// Upper and lower case find the same flag. An unknown, empty, too short or path-like code gives
// the default flag with a usable image, never an empty one.
TEST_F(TavExecuteTest, FlagsAreFoundByLowerCaseCodeWithTheDefaultForAnythingElse)
{
    AddStore();
    const std::pair<const char*, const char*> cases[] = {
        {"de", "de"}, {"DE", "de"}, {"Cn", "cn"}, {"", "default"}, {"xx", "default"},
        {"../de", "default"}, {"default", "default"}, {"d", "default"},
    };
    for (const auto& [code, flag] : cases) {
        FlagImage found = TavExecute::GetFlagByCountryCode(code);
        EXPECT_EQ(found.Name, flag) << code;
        EXPECT_TRUE(found) << code;
    }
    FlagImage de = TavExecute::GetFlagByCountryCode("de");
    EXPECT_EQ(de.Image->PixelSize(), zk::Vec2(16.0f, 11.0f));
}

} // namespace
} // namespace zarvok
