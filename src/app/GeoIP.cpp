/*
 * Turns a geolocation reply into either a checked country code or a reason for refusing it, and
 * builds the address to ask. The reader tests from the outside in: size and syntax, then the
 * object, then the field, then its two characters. It returns at the first failure, so each step
 * can rely on the ones before it. Nothing is kept between calls.
 */
#include "app/GeoIP.h"

#include "platform/json/Json.h"

namespace zarvok {

namespace {

constexpr size_t MaxAnswerBytes = 16 * 1024; // a real answer is a few hundred bytes

// At most a few characters of outside text, printable ASCII only, for a log line.
std::string Quoted(std::string_view text)
{
    constexpr size_t Shown = 12;
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < Shown; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // Quotes and backslashes become '?' as well, so the text cannot close its own quotes, and
        // a line feed cannot start a new log line.
        out += (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') ? static_cast<char>(c) : '?';
    }
    if (text.size() > Shown)
        out += "...";
    return out + "\"";
}

bool AsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

GeoIPResult Fail(std::string why)
{
    GeoIPResult r;
    r.Error = std::move(why);
    return r;
}

} // namespace

GeoIPResult ReadGeoIP(std::string_view text)
{
    zk::json::ParseResult parsed = zk::json::ParseUntrusted(text, {MaxAnswerBytes, 8});
    if (!parsed)
        return Fail("the geolocation answer is not JSON: " + parsed.Error);
    const zk::json::Value& doc = *parsed.Document;
    if (!doc.is_object())
        return Fail("the geolocation answer is not a JSON object");
    auto code = doc.find("countryCode");
    if (code == doc.end() || code->is_null())
        return Fail("the geolocation answer has no countryCode");
    if (!code->is_string())
        return Fail("the geolocation answer's countryCode is not text");
    const std::string& raw = code->get_ref<const std::string&>();
    // The size counts bytes: one accented letter in UTF-8 also has two, and is stopped by the
    // letter tests.
    if (raw.size() != 2 || !AsciiLetter(raw[0]) || !AsciiLetter(raw[1]))
        return Fail("the geolocation answer's countryCode " + Quoted(raw) + " is not two letters");

    GeoIPResult r;
    r.Ok = true;
    r.Answer.countryCode = {Lower(raw[0]), Lower(raw[1])};
    // The name is optional: when missing or not text it stays empty and the answer still counts.
    if (auto country = doc.find("country"); country != doc.end() && country->is_string())
        r.Answer.country = country->get<std::string>();
    return r;
}

std::string GeoIPRequestUrl(std::string_view baseUrl)
{
    while (!baseUrl.empty() && baseUrl.back() == '/')
        baseUrl.remove_suffix(1);
    if (baseUrl.empty())
        return {};
    return std::string(baseUrl) + "/json";
}

} // namespace zarvok
