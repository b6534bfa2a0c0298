// Only web addresses reach the browser: a damaged or planted store link must
// not open a local file, a program or an option of the opener.

#include "platform/services/SdlSystemService.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SystemServiceTest, OnlyHttpAddressesWithAHostAreWebAddresses)
{
    struct Case {
        std::string Url;
        bool Web;
    };
    const Case cases[] = {
        {"https://zarvok.example.com/store", true},
        {"http://example.org/app?id=1&x=%20", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"HTTPS://EXAMPLE.COM", true},
        {"", false},
        {"https://" + std::string(2000, 'a'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zk::SystemService::IsWebUrl(c.Url), c.Web) << c.Url;
}

TEST(SystemServiceTest, WithoutADesktopNothingIsOpenedOrCopied)
{
    // The tests run on SDL's dummy video driver, or with no video at all.
    zk::SdlSystemService system;
    ASSERT_FALSE(zk::SdlSystemService::HasDesktop());
    EXPECT_FALSE(system.OpenUrl("https://zarvok.example.com/store"));
    EXPECT_FALSE(system.SetClipboardText("text"));
}

} // namespace
