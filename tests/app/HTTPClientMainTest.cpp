// The game's web client: GET with a query, form POST, failures handed to the
// callback with an empty text, and nothing called once the client is gone.
#include "NetTestSupport.h"

#include "app/HTTPData.h"
#include "platform/core/Log.h"
#include "support/LocalHttpServer.h"

#include <optional>

namespace zarvok {
namespace {

using Server = zktest::LocalHttpServer;

// Adds a local server with two fixed pages to the base scene. The callbacks in these tests write
// to locals captured by reference, and they run while the engine ticks, so each test reads its
// results only after TickUntilAnswered.
class HTTPClientMainTest : public testing::NetScene {
protected:
    void SetUp() override
    {
        NetScene::SetUp();
        ASSERT_TRUE(server.Ok());
        server.Serve("/q", {200, "answer"});
        server.Serve("/broken", {500, "oops"});
    }
    Server server;
};

// Sends three requests to one path: with no data, with two pairs and with an empty map. Both
// vectors compare in order, so a request that is lost, doubled or swapped fails the test.
TEST_F(HTTPClientMainTest, GetSendsTheDataAsAnEscapedQueryInOrder)
{
    std::vector<std::string> texts;
    auto keep = [&](const HTTPResponseCallback& r) { texts.push_back(r.text()); };
    HTTPClientMain& client = HTTPClientMain::Instance();
    client.GETFullUrl(server.Url("/q"), keep);
    client.GET(server.Url("/q"), HTTPData::CreateData({"name", "lang"}, {"Bo&admin=1", "中"}), keep);
    client.GETFullUrl(server.Url("/q"), HTTPDataMap{}, keep);
    TickUntilAnswered();
    EXPECT_EQ(texts, (std::vector<std::string>{"answer", "answer", "answer"}));
    // The & and = inside the value become %26 and %3D, so "Bo&admin=1" stays one value and cannot
    // add a parameter called admin. The Chinese character goes out as its three UTF-8 bytes, E4 B8
    // AD. An empty map adds not even a "?".
    EXPECT_EQ(server.Targets(), (std::vector<std::string>{"/q", "/q?name=Bo%26admin%3D1&lang=%E4%B8%AD", "/q"}));
}

TEST_F(HTTPClientMainTest, PostSendsAFormAndLogsOnlyTheFieldNames)
{
    zk::LogCapture log;
    std::optional<HTTPResponseCallback> got;
    HTTPClientMain::Instance().POST(server.Url("/q"), {{"user", "Bo"}, {"token", "s3cret&x=1"}},
                                    [&](const HTTPResponseCallback& r) { got = r; });
    TickUntilAnswered();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->ok()) << got->error();
    EXPECT_EQ(got->text(), "answer");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].ContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].Body, "user=Bo&token=s3cret%26x%3D1");
    // The log names the fields but must not hold their values, because a form may carry a token.
    EXPECT_TRUE(log.Contains("fields: user, token"));
    EXPECT_FALSE(log.Contains("s3cret"));

    // No data: an empty form.
    HTTPClientMain::Instance().POSTFullUrl(server.Url("/q"), {}, nullptr);
    // The callback passed here is null, so this also checks that an answer nobody waits for is
    // handled quietly.
    TickUntilAnswered();
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].Body, "");
}

TEST_F(HTTPClientMainTest, AFailureStillCallsBackOnceWithNoText)
{
    int calls = 0;
    HTTPResponseCallback last;
    auto count = [&](const HTTPResponseCallback& r) {
        ++calls;
        last = r;
    };
    HTTPClientMain::Instance().GETFullUrl(server.Url("/broken"), count);
    TickUntilAnswered();
    // Further ticks after the answer would expose a second call for the same request.
    engine.Ticks(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(last.ok());
    EXPECT_EQ(last.text(), "") << "a 500 page is no answer";
    EXPECT_NE(last.error().find("HTTP 500"), std::string::npos) << last.error();

    // An address with a scheme other than HTTP fails too, and still through the callback; the
    // count goes from 1 to 2.
    HTTPClientMain::Instance().GETFullUrl("ftp://127.0.0.1/x", count);
    TickUntilAnswered();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(last.ok());
}

TEST_F(HTTPClientMainTest, ASceneChangeDropsTheCallbackOfARequestInFlight)
{
    // The 30-second delay far outlasts the test, so the request is still open when the scene
    // changes.
    server.Serve("/slow", {200, "late", 30.0});
    zk::SceneManager::Register("Empty", [](zk::Scene&) {});
    bool called = false;
    HTTPClientMain::Instance().GETFullUrl(server.Url("/slow"), [&](const HTTPResponseCallback&) { called = true; });
    // This tick lets the new client start before its scene is replaced.
    engine.Tick();
    zk::SceneManager::LoadScene("Empty");
    engine.Ticks(2);
    EXPECT_FALSE(HTTPClientMain::Exists());
    EXPECT_FALSE(called);
}

TEST(HTTPDataTest, CreateDataPairsKeysWithValuesInOrder)
{
    EXPECT_EQ(HTTPData::CreateData({"b", "a"}, {"2", "1"}), (HTTPDataMap{{"b", "2"}, {"a", "1"}}));
    // A key without a value gets an empty one, while a value without a key, as in the next case,
    // is dropped.
    EXPECT_EQ(HTTPData::CreateData({"k", "lonely"}, {"v"}), (HTTPDataMap{{"k", "v"}, {"lonely", ""}}));
    EXPECT_EQ(HTTPData::CreateData({}, {"dropped"}), HTTPDataMap{});
    EXPECT_EQ(HTTPData::GenerateURL({}), "");
    // A space is written as %20, not as "+", and a # must be escaped or it would begin the
    // fragment and cut the query short.
    EXPECT_EQ(HTTPData::GenerateURL({{"a b", "c#d"}}), "?a%20b=c%23d");
}

} // namespace
} // namespace zarvok
