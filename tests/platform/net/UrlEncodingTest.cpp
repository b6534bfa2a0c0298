#include "platform/net/UrlEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEncoding, EscapesEverythingButUnreservedCharacters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Az09-._~", "Az09-._~"},
        {"a b", "a%20b"},
        {"a&b=c", "a%26b%3Dc"},
        {"#?/+%", "%23%3F%2F%2B%25"},
        {"\r\n", "%0D%0A"},
        {std::string("nul\0x", 5), "nul%00x"},
        {"小暴龙", "%E5%B0%8F%E6%9A%B4%E9%BE%99"},
        {"\xff", "%FF"},
        {"", ""},
    };
    for (const auto& [raw, escaped] : cases)
        EXPECT_EQ(zk::EscapeUrlComponent(raw), escaped) << raw;
}

TEST(UrlEncoding, FieldsKeepTheirOrderAndCannotSpillIntoOneAnother)
{
    EXPECT_EQ(zk::EncodeFields({}), "");
    EXPECT_EQ(zk::EncodeFields({{"b", "2"}, {"a", "1"}}), "b=2&a=1");
    EXPECT_EQ(zk::EncodeFields({{"name", "Bo&admin=1"}, {"", ""}}), "name=Bo%26admin%3D1&=");
}

} // namespace
