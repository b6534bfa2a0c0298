// libFuzzer harness for the geolocation answer reader. Build with the fuzz
// preset, then run
//   build/fuzz/fuzz/fuzz_geoip fuzz/corpus/geoip
// Whatever the answer, a code that is read is two lower-case ASCII letters,
// and a refusal gives a short, printable reason.
#include "app/GeoIP.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "geoip: %s: %s\n", what, detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zarvok::GeoIPResult r = zarvok::ReadGeoIP({reinterpret_cast<const char*>(data), size});
    if (r.Ok) {
        const std::string& code = r.Answer.countryCode;
        if (code.size() != 2 || code[0] < 'a' || code[0] > 'z' || code[1] < 'a' || code[1] > 'z')
            Fail("accepted a code that is not two lower-case letters", code);
        if (!r.Error.empty())
            Fail("accepted with a reason", r.Error);
    } else {
        if (r.Error.empty() || !r.Answer.countryCode.empty())
            Fail("refused without a reason, or with a code", r.Answer.countryCode);
        for (char c : r.Error)
            if (c == '\n' || c == '\r')
                Fail("a line break in the reason", r.Error);
    }
    return 0;
}
