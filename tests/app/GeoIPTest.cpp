// Reading the geolocation answer: only two ASCII letters make a country code.
#include "app/GeoIP.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

// One answer text and its outcome: a row sets either Code or Error and leaves the other null.
struct AnswerCase {
    const char* Name;
    std::string Text;
    const char* Code;  // nullptr: refused
    const char* Error; // fragment of the reason when refused
};

TEST(GeoIP, OnlyTwoAsciiLettersAreACountryCode)
{
    const AnswerCase cases[] = {
        {"upper case", R"({"status":"success","country":"Germany","countryCode":"DE"})", "de", nullptr},
        {"lower case", R"({"countryCode":"br"})", "br", nullptr},
        {"mixed case", R"({"countryCode":"Jp"})", "jp", nullptr},
        {"escaped letters", R"({"countryCode":"\u0046R"})", "fr", nullptr},
        {"three letters", R"({"countryCode":"DEU"})", nullptr, "\"DEU\" is not two letters"},
        {"one letter", R"({"countryCode":"D"})", nullptr, "not two letters"},
        {"empty", R"({"countryCode":""})", nullptr, "not two letters"},
        {"a digit", R"({"countryCode":"1A"})", nullptr, "not two letters"},
        {"a path", R"({"countryCode":".."})", nullptr, "not two letters"},
        {"a slash", R"({"countryCode":"d/"})", nullptr, "not two letters"},
        {"non-ASCII letters", R"({"countryCode":"ÄÖ"})", nullptr, "not two letters"},
        {"a NUL", R"({"countryCode":"d\u0000"})", nullptr, "not two letters"},
        {"a number", R"({"countryCode":49})", nullptr, "not text"},
        {"an array", R"({"countryCode":["DE"]})", nullptr, "not text"},
        {"null", R"({"countryCode":null})", nullptr, "no countryCode"},
        {"missing", R"({"status":"fail","message":"reserved range"})", nullptr, "no countryCode"},
        {"not an object", R"(["DE"])", nullptr, "not a JSON object"},
        {"not JSON", "<html>busy</html>", nullptr, "not JSON"},
        {"cut short", R"({"countryCode":"DE")", nullptr, "not JSON"},
        {"nothing", "", nullptr, "not JSON"},
        {"deeply nested", std::string(5000, '[') + std::string(5000, ']'), nullptr, "not JSON"},
        {"oversized", R"({"countryCode":"DE","x":")" + std::string(100000, 'x') + "\"}", nullptr, "not JSON"},
    };
    for (const AnswerCase& c : cases) {
        GeoIPResult r = ReadGeoIP(c.Text);
        if (c.Code) {
            EXPECT_TRUE(r.Ok) << c.Name << ": " << r.Error;
            EXPECT_EQ(r.Answer.countryCode, c.Code) << c.Name;
        } else {
            EXPECT_FALSE(r.Ok) << c.Name;
            // A refused answer leaves the code empty, so a caller never finds a half-read one.
            EXPECT_TRUE(r.Answer.countryCode.empty()) << c.Name;
            EXPECT_NE(r.Error.find(c.Error), std::string::npos) << c.Name << ": " << r.Error;
        }
    }
    // The country name keeps its capitals, unlike the code.
    EXPECT_EQ(ReadGeoIP(R"({"country":"Brazil","countryCode":"BR"})").Answer.country, "Brazil");
}

TEST(GeoIP, OutsideTextInTheReasonIsShortAndPrintable)
{
    GeoIPResult r = ReadGeoIP(R"({"countryCode":"line\nbreak\u001b[31m and a very long tail of text"})");
    ASSERT_FALSE(r.Ok);
    EXPECT_EQ(r.Error.find('\n'), std::string::npos) << r.Error;
    EXPECT_EQ(r.Error.find('\x1b'), std::string::npos) << r.Error;
    EXPECT_EQ(r.Error.find("tail"), std::string::npos) << r.Error;
    // Each control character becomes "?", and the quoted text stops after 12 characters:
    // "line?break?[" followed by "...".
    EXPECT_NE(r.Error.find("\"line?break?[..."), std::string::npos) << r.Error;
}

TEST(GeoIP, RequestUrlAppendsJsonToTheBase)
{
    // All trailing slashes are dropped before "/json" is added, so "v2//" gives "v2/json". A base
    // of "/" is then empty and, like an empty base, yields no URL instead of a bare "/json".
    EXPECT_EQ(GeoIPRequestUrl("http://127.0.0.1:8080"), "http://127.0.0.1:8080/json");
    EXPECT_EQ(GeoIPRequestUrl("http://geo.example/"), "http://geo.example/json");
    EXPECT_EQ(GeoIPRequestUrl("http://geo.example/v2//"), "http://geo.example/v2/json");
    EXPECT_EQ(GeoIPRequestUrl(""), "");
    EXPECT_EQ(GeoIPRequestUrl("/"), "");
}

} // namespace
} // namespace zarvok
