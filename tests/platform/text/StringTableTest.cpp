/*
 * Checks the path of a text from JSON to the screen: parsing and lookup in a table, filling of
 * placeholders, the choice of language, and labels that follow the table in use. Strings::Use
 * installs a table that both Tr and keyed labels read, so it is state shared between tests. The
 * tests that depend on it install their own table first and need no particular order.
 */
#include "platform/text/Language.h"
#include "platform/text/StringTable.h"
#include "platform/text/Strings.h"
#include "platform/ui/Label.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

using zk::Language;
using zk::StringTable;

// ASSERT macros need a function that returns void, so a failed parse is recorded with EXPECT and
// an empty table is returned. The test goes on, and its lookups find nothing.
StringTable Table(std::string_view json)
{
    std::string error;
    auto table = StringTable::Parse(json, "test.json", error);
    EXPECT_TRUE(table) << error;
    return table ? *table : StringTable{};
}

TEST(StringTable, LooksUpTextsAndFillsNumberedPlaceholders)
{
    const StringTable t = Table(R"({"win.title": "关卡 {0} 完成", "pair": "{1} of {0}, {1}!", "plain": "OK"})");
    ASSERT_NE(t.Find("win.title"), nullptr);
    EXPECT_EQ(*t.Find("plain"), "OK");
    EXPECT_EQ(t.Find("absent"), nullptr);
    // Keys come back sorted, not in file order: "win.title" is first in the JSON and last here.
    EXPECT_EQ(t.Keys(), (std::vector<std::string>{"pair", "plain", "win.title"}));

    // A placeholder is a number in closed braces that indexes Args from 0. With {"a", "b"}, "{1}
    // of {0}, {1}!" takes b, a and b again. "{10}" is one index with two digits, so it yields the
    // eleventh value and not the second followed by a 0.
    struct Case {
        std::string Text;
        std::vector<std::string> Args;
        std::string Filled;
    } cases[] = {
        {"关卡 {0} 完成", {"59"}, "关卡 59 完成"},
        {"{1} of {0}, {1}!", {"a", "b"}, "b of a, b!"},
        {"{0}/{1}", {"7"}, "7/{1}"},        // no value: the placeholder shows
        {"{x} {} {0", {"7"}, "{x} {} {0"},  // not placeholders
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        {"", {"7"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zk::FillPlaceholders(c.Text, c.Args), c.Filled) << c.Text;

    // Numbers are listed once and in ascending order, whatever their order in the text: 1, 0, 1
    // gives {0, 1}.
    EXPECT_EQ(zk::PlaceholdersOf("{1} of {0}, {1}!"), (std::vector<int>{0, 1}));
    EXPECT_EQ(zk::PlaceholdersOf("no {x} here {"), std::vector<int>{});
}

TEST(StringTable, RefusesABadFileWithAMessageNamingIt)
{
    // Says is the part of the message that tells one refusal from another. The first row is broken
    // JSON, the second is valid JSON of the wrong shape, and the others fail on a single entry.
    struct Case {
        const char* Json;
        const char* Says;
    } cases[] = {
        {"{\"a\": ", "not a text table"},
        {"[\"a\"]", "one JSON object"},
        {R"({"a": 3})", "\"a\" is not a string"},
        {R"({"a": {"b": "c"}})", "\"a\" is not a string"},
        {R"({"": "c"})", "an empty key"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(StringTable::Parse(c.Json, "zh.json", error)) << c.Json;
        EXPECT_NE(error.find("zh.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.Says), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(StringTable::Load("/nonexistent/zh.json", error));
    EXPECT_NE(error.find("/nonexistent/zh.json: cannot be read"), std::string::npos) << error;

    zktest::ScratchDir dir;
    const std::string path = (dir.Path() / "en.json").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(path) << R"({"ok": "OK"})";
    auto loaded = StringTable::Load(path, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(*loaded->Find("ok"), "OK");
}

TEST(StringTable, AMissingKeyShowsItselfRatherThanNothing)
{
    zk::Strings::Use(Language::English, Table(R"({"a": "A {0}"})"));
    EXPECT_EQ(zk::Tr("a", 5), "A 5");
    // Asked twice because a first miss must not change what the second one returns.
    EXPECT_EQ(zk::Tr("menu.nothing"), "<menu.nothing>");
    EXPECT_EQ(zk::Tr("menu.nothing"), "<menu.nothing>");
}

TEST(Language, FollowsTheFirstLocaleVariableThatIsSet)
{
    // LC_ALL outranks LC_MESSAGES, which outranks LANG, and the first one with a value decides
    // alone. With LANG=zh_CN.UTF-8 and LC_ALL=C the answer is English, since C is a value and LANG
    // is no longer looked at.
    struct Case {
        std::map<std::string, std::string> Env;
        Language Expected;
    } cases[] = {
        {{}, Language::English},
        {{{"LANG", "C.UTF-8"}}, Language::English},
        {{{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
        {{{"LANG", "zh_TW"}}, Language::Chinese},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, Language::Chinese},
        {{{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", "C"}}, Language::English},
        {{{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", ""}}, Language::Chinese}, // empty counts as unset
        {{{"LC_ALL", "zh_SG"}, {"LC_MESSAGES", "en_GB"}}, Language::Chinese},
        {{{"LANG", "fr_FR.UTF-8"}}, Language::English},
    };
    for (const Case& c : cases) {
        // Takes the place of getenv, so the cases leave the real environment alone. It keeps
        // getenv's distinction between nullptr for unset and "" for set but empty.
        const auto env = [&](const char* name) -> const char* {
            auto it = c.Env.find(name);
            return it == c.Env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(zk::SystemLanguage(env), c.Expected) << ::testing::PrintToString(c.Env);
    }
    EXPECT_EQ(zk::LanguageFromCode("zh"), Language::Chinese);
    EXPECT_EQ(zk::LanguageFromCode("en"), Language::English);
    EXPECT_EQ(zk::LanguageFromCode("fr"), std::nullopt);
    // A code written out by LanguageCode must be readable by LanguageFromCode.
    EXPECT_EQ(zk::LanguageFromCode(zk::LanguageCode(Language::Chinese)), Language::Chinese);
}

TEST(Label, AKeyedTextFollowsTheTableInUseAndAPlainTextDoesNot)
{
    zk::Strings::Use(Language::Chinese, Table(R"({"lose.title": "关卡 {0} Defeat"})"));
    zk::Label keyed;
    // The label keeps the key and the argument 59, not just the finished text, so it can be filled
    // again from another table.
    keyed.SetTextKey("lose.title", zk::TextArgs(59));
    EXPECT_EQ(keyed.Text(), "关卡 59 Defeat");
    EXPECT_EQ(keyed.TextKey(), "lose.title");
    zk::Label plain;
    plain.SetText("Tolva");

    // Nothing is called on the labels after the switch, yet the keyed one has to show the new
    // wording.
    zk::Strings::Use(Language::English, Table(R"({"lose.title": "Level {0} Defeat"})"));
    EXPECT_EQ(keyed.Text(), "Level 59 Defeat");
    EXPECT_EQ(plain.Text(), "Tolva");

    // A text set as it is forgets the key: the next table leaves it alone.
    keyed.SetText("59");
    EXPECT_TRUE(keyed.TextKey().empty());
    zk::Strings::Use(Language::Chinese, Table(R"({"lose.title": "关卡 {0} Defeat"})"));
    EXPECT_EQ(keyed.Text(), "59");
}

} // namespace
