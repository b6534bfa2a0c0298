#pragma once
// The geolocation answer and its reader. The answer comes from outside, so
// the country code is accepted only as two ASCII letters (turned to lower
// case): it later names a flag file and is saved with the player's record.
// ReadGeoIP is a pure function of the text, for the fuzzer as well.

#include <string>
#include <string_view>

namespace zarvok {

// The fields of the answer that the game reads, by their JSON names.
struct GeoIP {
    std::string country;
    std::string countryCode; // two lower-case letters once read
};

struct GeoIPResult {
    bool Ok = false;
    GeoIP Answer;      // when Ok
    std::string Error; // why not, safe to log: outside text is quoted short and cleaned
};

GeoIPResult ReadGeoIP(std::string_view text);

// The request for a service base URL ("http://host[:port][/prefix]"): the
// base with "/json" appended; empty for an empty base.
std::string GeoIPRequestUrl(std::string_view baseUrl);

} // namespace zarvok
