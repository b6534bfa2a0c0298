// The game's two text tables: the same keys with the same placeholders, the
// English one in English alone, and every key in use by the code while no
// Chinese text is written in the code itself.

#include "common/TextTables.h"
#include "platform/resources/FileRead.h"
#include "platform/text/Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace zarvok {
namespace {

// A table that cannot be loaded fails the test with the loader's message and comes back empty, so
// callers can go on without a null check.
zk::StringTable Load(zk::Language language)
{
    std::string error;
    auto table = zk::StringTable::Load(TextTablePath(language), error);
    EXPECT_TRUE(table) << error;
    return table ? *table : zk::StringTable{};
}

// Looks for the UTF-8 lead bytes E4 to E9, which open the three-byte characters U+4000 to U+9FFF
// and so take in the main block of Chinese characters. For example 关 is U+5173, stored as E5 85
// B3. Continuation bytes lie between 80 and BF and cannot match by accident.
bool HasChinese(const std::string& text)
{
    // The bytes must be read as unsigned: with a signed char every byte above 7F is negative and
    // the range test would never hold.
    for (unsigned char c : text)
        if (c >= 0xE4 && c <= 0xE9)
            return true;
    return false;
}

TEST(TextTables, BothHoldTheSameKeysWithTheSamePlaceholders)
{
    const zk::StringTable zh = Load(zk::Language::Chinese);
    const zk::StringTable en = Load(zk::Language::English);
    // Two empty tables would agree on everything below, so a minimum size is required first.
    ASSERT_GT(zh.Size(), 100u);
    EXPECT_EQ(zh.Keys(), en.Keys());
    for (const std::string& key : zh.Keys()) {
        const std::string* z = zh.Find(key);
        const std::string* e = en.Find(key);
        // Ends the test at a key that one table lacks, because both pointers are read right after.
        ASSERT_TRUE(z && e) << key;
        EXPECT_FALSE(z->empty()) << key;
        EXPECT_FALSE(e->empty()) << key;
        EXPECT_EQ(zk::PlaceholdersOf(*z), zk::PlaceholdersOf(*e)) << key << ": " << *z << " / " << *e;
        EXPECT_FALSE(HasChinese(*e)) << key << ": " << *e;
    }
}

TEST(TextTables, TheGameShowsItsOwnTextsInChinese)
{
    // The language is a global choice that zk::Tr reads. This test leaves it at English, so a test
    // that needs Chinese has to select it itself.
    ASSERT_TRUE(UseLanguage(zk::Language::Chinese));
    EXPECT_EQ(zk::Tr("lose.title", 59), "关卡 59 Defeat");
    EXPECT_EQ(zk::Tr("win.title", 3), "关卡 3 完成");
    EXPECT_EQ(zk::Tr("quest.kill_citizen", 100), "击杀 100 公民");
    ASSERT_TRUE(UseLanguage(zk::Language::English));
    EXPECT_EQ(zk::Tr("lose.title", 59), "Level 59 Defeat");
    EXPECT_EQ(zk::Strings::Current(), zk::Language::English);
}

// The game's source files, each as text.
std::vector<std::pair<std::string, std::string>> Sources()
{
    std::vector<std::pair<std::string, std::string>> out;
    // The sources are expected in a src folder beside the content folder.
    const std::filesystem::path src = std::filesystem::path(ZARVOK_CONTENT_DIR).parent_path() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        std::string text;
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(zk::ReadWholeFile(entry.path(), text), zk::FileReadStatus::Ok) << entry.path();
        out.emplace_back(entry.path().lexically_relative(src).string(), std::move(text));
    }
    return out;
}

TEST(TextTables, EveryKeyIsUsedAndNoChineseTextIsLeftInTheCode)
{
    const auto sources = Sources();
    // With few or no files read, the search for Chinese literals would pass without proving
    // anything.
    ASSERT_GT(sources.size(), 100u);
    std::string all;
    // String literals outside comments: a Chinese one is a text that bypasses the tables.
    const std::regex literal(R"re("(?:[^"\\\n]|\\.)*")re");
    for (const auto& [path, text] : sources) {
        size_t line = 0;
        size_t begin = 0;
        // The bound includes the size itself so that the last line is handled even without a
        // newline. There end is the size and begin becomes size + 1, which stops the loop.
        while (begin <= text.size()) {
            size_t end = text.find('\n', begin);
            if (end == std::string::npos)
                end = text.size();
            ++line;
            std::string code = text.substr(begin, end - begin);
            // Cutting at the slashes keeps comments out of both checks: Chinese is allowed in
            // them, and a key named only there does not count as used.
            if (size_t comment = code.find("//"); comment != std::string::npos)
                code.resize(comment);
            for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it)
                EXPECT_FALSE(HasChinese(it->str())) << path << ":" << line << ": " << it->str();
            all += code;
            all += '\n';
            begin = end + 1;
        }
    }
    // The key is searched with its quotes, so a longer key that merely contains it does not count
    // as a use. The Chinese table's keys are enough, as another test holds both key sets equal.
    for (const std::string& key : Load(zk::Language::Chinese).Keys())
        EXPECT_NE(all.find('"' + key + '"'), std::string::npos) << key << " is in the tables but no code shows it";
}

} // namespace
} // namespace zarvok
