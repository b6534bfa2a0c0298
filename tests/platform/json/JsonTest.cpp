/*
 * Checks the JSON entry points for text from outside: ParseUntrusted applies size and depth limits
 * and returns either a document or an error text, and Write turns a value back into compact text.
 * The limits are inclusive, and brackets inside strings do not count towards depth.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zk::json::Limits;
using zk::json::ParseUntrusted;

std::string Nested(int depth)
{
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonTest, DeepInputIsRefusedBeforeParsing)
{
    // A 100,000-deep array parses but crashes when copied or written.
    Limits roomy;
    // The input is 200,000 bytes and fits into this 1,048,576, so the refusal must come from the
    // depth.
    roomy.MaxBytes = 1 << 20;
    auto deep = ParseUntrusted(Nested(100000), roomy);
    EXPECT_FALSE(deep);
    EXPECT_NE(deep.Error.find("100000"), std::string::npos) << deep.Error;

    Limits limits;
    limits.MaxDepth = 8;
    EXPECT_TRUE(ParseUntrusted(Nested(8), limits)) << "the limit itself is allowed";
    EXPECT_FALSE(ParseUntrusted(Nested(9), limits));
    // Three objects and six arrays make nine levels, one over the limit of 8.
    EXPECT_FALSE(ParseUntrusted(R"({"a":{"b":{"c":[[[[[[1]]]]]]}}})", limits)) << "objects and arrays both count";
}

TEST(JsonTest, BracketsInsideStringsDoNotCount)
{
    Limits limits;
    limits.MaxDepth = 2;
    // The escaped quote does not end the string but the quote after the escaped backslash does, so
    // the real depth is 1.
    auto r = ParseUntrusted(R"({"name":"[[[[{{{{ \"[[[[ \\"})", limits);
    ASSERT_TRUE(r) << r.Error;
    EXPECT_EQ((*r.Document)["name"], "[[[[{{{{ \"[[[[ \\");
    EXPECT_EQ(zk::json::NestingDepth(R"(["]]]]", [1]])"), 2);
}

TEST(JsonTest, SizeCapIsInclusive)
{
    Limits limits;
    limits.MaxBytes = 16;
    // Fourteen letters and two quotes make exactly 16 bytes; the single space added below counts
    // as the 17th.
    std::string exact = "\"" + std::string(14, 'x') + "\"";
    ASSERT_EQ(exact.size(), 16u);
    EXPECT_TRUE(ParseUntrusted(exact, limits));
    auto over = ParseUntrusted(exact + " ", limits);
    EXPECT_FALSE(over);
    EXPECT_NE(over.Error.find("17 bytes"), std::string::npos) << over.Error;
}

TEST(JsonTest, MalformedTextGivesAnErrorNotAnException)
{
    for (const char* bad : {"", "{", "{\"a\":}", "nul", "{\"a\":1,}", "[1 2]", "\xff\xfe"}) {
        auto r = ParseUntrusted(bad);
        EXPECT_FALSE(r) << bad;
        EXPECT_FALSE(r.Error.empty()) << bad;
    }
}

TEST(JsonTest, WritingKeepsInsertionOrderAndIsCompact)
{
    zk::json::Value v = zk::json::Value::object();
    v["Zeta"] = 1;
    v["Alpha"] = nullptr;
    v["Mid"] = zk::json::Value::array({1, 2});
    v["Text"] = "击杀 [d] 公民";
    EXPECT_EQ(zk::json::Write(v), R"({"Zeta":1,"Alpha":null,"Mid":[1,2],"Text":"击杀 [d] 公民"})");

    auto back = ParseUntrusted(zk::json::Write(v));
    ASSERT_TRUE(back);
    EXPECT_EQ(zk::json::Write(*back.Document), zk::json::Write(v)) << "order survives a round trip";
}

TEST(JsonTest, InvalidUtf8IsReplacedWhenWriting)
{
    zk::json::Value v = zk::json::Value::object();
    v["Name"] = std::string("ab\xff", 3);
    std::string text;
    ASSERT_NO_THROW(text = zk::json::Write(v));
    // The stray byte comes out as EF BF BD, the UTF-8 form of the replacement character U+FFFD.
    EXPECT_EQ(text, "{\"Name\":\"ab\xEF\xBF\xBD\"}");
}

} // namespace
