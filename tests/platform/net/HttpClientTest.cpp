#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using zk::HttpClient;
using zk::HttpRequestOptions;
using zk::HttpResponse;
using Server = zktest::LocalHttpServer;

// Polls until every request was delivered (or a generous real-time limit).
void Drain(HttpClient& client)
{
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client.Outstanding() > 0 && std::chrono::steady_clock::now() < give_up) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

struct AnswerCase {
    const char* Name;
    Server::Reply Reply;
    HttpRequestOptions Options;
    bool Ok;
    long Status;
    const char* ErrorFragment; // nullptr when Ok
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.Name; }

class Answers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, AreDeliveredWithTheirOutcome)
{
    const AnswerCase& c = GetParam();
    Server server;
    ASSERT_TRUE(server.Ok());
    server.Serve("/config", c.Reply);
    server.Serve("/moved-here", Server::Reply{200, "after the move"});

    HttpClient client;
    std::optional<HttpResponse> got;
    client.Get(server.Url("/config?token=s3cret"), c.Options, [&](const HttpResponse& r) { got = r; });
    Drain(client);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->Ok, c.Ok) << got->Error;
    EXPECT_EQ(got->Status, c.Status);
    if (c.Ok) {
        EXPECT_EQ(got->Body, c.Reply.Location.empty() ? c.Reply.Body : "after the move");
        EXPECT_EQ(got->Error, "");
    } else {
        EXPECT_EQ(got->Body, "") << "a failed answer hands out no body";
        EXPECT_NE(got->Error.find(c.ErrorFragment), std::string::npos) << got->Error;
        EXPECT_NE(got->Error.find("127.0.0.1"), std::string::npos) << "the reason names the host: " << got->Error;
        EXPECT_EQ(got->Error.find("s3cret"), std::string::npos) << "never the query: " << got->Error;
    }
}

const HttpRequestOptions Small{10.0, 10.0, 1000};
const HttpRequestOptions Quick{10.0, 0.3, 64 * 1024};

INSTANTIATE_TEST_SUITE_P(
    All, Answers,
    ::testing::Values(
        AnswerCase{"Ok", {200, R"({"time_show_inter": "40"})"}, {}, true, 200, nullptr},
        AnswerCase{"EmptyBody", {204, ""}, {}, true, 204, nullptr},
        AnswerCase{"NotFound", {404, "no such thing"}, {}, false, 404, "HTTP 404"},
        AnswerCase{"ServerError", {503, "busy"}, {}, false, 503, "HTTP 503"},
        AnswerCase{"ExactlyAtTheCap", {200, std::string(1000, 'x')}, Small, true, 200, nullptr},
        AnswerCase{"DeclaredOverTheCap", {200, std::string(1001, 'x')}, Small, false, 200, "larger than 1000 bytes"},
        AnswerCase{"StreamedOverTheCap", {200, std::string(50000, 'x'), 0.0, true}, Small, false, 200, "larger than 1000 bytes"},
        AnswerCase{"TooSlow", {200, "late", 3.0}, Quick, false, 0, "in time"},
        AnswerCase{"Redirected", {302, "", 0.0, false, "/moved-here"}, {}, true, 200, nullptr}),
    [](const ::testing::TestParamInfo<AnswerCase>& p) { return p.param.Name; });

TEST(HttpClientTest, ResultsArriveOnlyThroughPollOnTheCallingThread)
{
    Server server;
    ASSERT_TRUE(server.Ok());
    server.Serve("/a", {200, "A"});
    server.Serve("/b", {200, "B"});
    HttpClient client;
    std::vector<std::string> bodies;
    std::thread::id calledOn;
    client.Get(server.Url("/a"), {}, [&](const HttpResponse& r) {
        bodies.push_back(r.Body);
        calledOn = std::this_thread::get_id();
    });
    client.Get(server.Url("/b"), {}, [&](const HttpResponse& r) { bodies.push_back(r.Body); });
    EXPECT_EQ(client.Outstanding(), 2);

    // Both have been served, but nothing is handed out until Poll.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.Targets().size() < 2 && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(bodies.empty());

    Drain(client);
    EXPECT_EQ(bodies, (std::vector<std::string>{"A", "B"})) << "in the order asked";
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(client.Poll(), 0);
}

TEST(HttpClientTest, PostFormSendsTheEscapedFieldsAndTreatsTheAnswerLikeAGet)
{
    Server server;
    ASSERT_TRUE(server.Ok());
    server.Serve("/form", {200, "stored"});
    server.Serve("/full", {507, "no room"});
    server.Serve("/moved", {303, "", 0.0, false, "/form"});
    HttpClient client;
    std::vector<HttpResponse> got;
    auto keep = [&](const HttpResponse& r) { got.push_back(r); };
    const std::string big(5000, 'b'); // large enough that a client might wait for "100 Continue"
    client.PostForm(server.Url("/form"), {{"name", "Bo Li"}, {"note", "a&b=c"}, {"big", big}}, {}, keep);
    client.PostForm(server.Url("/form"), {}, {}, keep);
    client.PostForm(server.Url("/full"), {{"k", "v"}}, {}, keep);
    client.PostForm(server.Url("/moved"), {{"k", "v"}}, {}, keep);
    Drain(client);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[0].Ok) << got[0].Error;
    EXPECT_EQ(got[0].Body, "stored");
    EXPECT_TRUE(got[1].Ok) << got[1].Error;
    EXPECT_FALSE(got[2].Ok);
    EXPECT_EQ(got[2].Body, "");
    EXPECT_NE(got[2].Error.find("HTTP 507"), std::string::npos) << got[2].Error;
    EXPECT_TRUE(got[3].Ok) << got[3].Error;

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].ContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].Body, "name=Bo%20Li&note=a%26b%3Dc&big=" + big);
    EXPECT_EQ(requests[1].Method, "POST");
    EXPECT_EQ(requests[1].Body, "");
    EXPECT_EQ(requests[3].Target, "/moved");
    EXPECT_EQ(requests[4].Method, "GET") << "a 303 is followed with a GET";
    EXPECT_EQ(requests[4].Body, "");
}

struct RefusedCase {
    const char* Url;
    const char* Reason;
};

TEST(HttpClientTest, OnlyHttpAndHttpsUrlsAreSent)
{
    Server server;
    ASSERT_TRUE(server.Ok());
    const std::string port = std::to_string(server.Port());
    const RefusedCase cases[] = {
        {"ftp://127.0.0.1:", "\"ftp\" URLs are not supported"},
        {"file:///etc/hostname", "\"file\" URLs are not supported"},
        {"FILE:///etc/hostname", "\"file\" URLs are not supported"},
        {"127.0.0.1:", "not a URL"},
        {"", "not a URL"},
        {"http:///config", "names no host"},
        {"http://127.0.0.1:/a b", "spaces or control"},
    };
    HttpClient client;
    for (const RefusedCase& c : cases) {
        std::string url = c.Url;
        if (url.ends_with(":"))
            url += port;
        EXPECT_NE(HttpClient::CheckUrl(url).find(c.Reason), std::string::npos) << url << ": " << HttpClient::CheckUrl(url);
        std::optional<HttpResponse> got;
        client.Get(url, {}, [&](const HttpResponse& r) { got = r; });
        client.PostForm(url, {{"k", "v"}}, {}, [&](const HttpResponse&) {});
        EXPECT_EQ(client.Poll(), 2) << "a refusal is ready at once: " << url;
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(got->Ok);
        EXPECT_NE(got->Error.find(c.Reason), std::string::npos) << got->Error;
    }
    EXPECT_EQ(HttpClient::CheckUrl("https://example.org/x?y=1"), "");
    EXPECT_EQ(HttpClient::CheckUrl(server.Url("/config")), "");
    EXPECT_TRUE(server.Targets().empty()) << "nothing refused reached the network";
}

TEST(HttpClientTest, LoggableFormKeepsSchemeAndHostOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://user:pa55@example.org:8443/a/b?token=s3cret#frag", "https://example.org:8443"},
        {"HTTP://Example.org?key=1", "http://Example.org"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"no url at all", "(not a URL)"},
    };
    for (const auto& [url, logged] : cases)
        EXPECT_EQ(HttpClient::HostForLog(url), logged) << url;
}

TEST(HttpClientTest, DestroyedWithARequestInFlightItStopsAndCallsNothing)
{
    Server server;
    ASSERT_TRUE(server.Ok());
    server.Serve("/slow", {200, "late", 30.0});
    bool called = false;
    {
        HttpClient client;
        client.Get(server.Url("/slow"), {}, [&](const HttpResponse&) { called = true; });
        client.Get(server.Url("/never-sent"), {}, [&](const HttpResponse&) { called = true; });
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server.Targets().empty() && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(server.Targets(), (std::vector<std::string>{"/slow"}));
}

} // namespace
