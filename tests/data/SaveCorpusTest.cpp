// Replays the save loader's fuzz corpus (boundary values, damaged and hostile
// texts) through the same checks as the fuzzer.

#include "DataTest.h"
#include "SaveLoaderCheck.h"
#include "platform/core/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;

// Corpus texts are damaged on purpose, so stderr logging is off while a test runs and on again
// before the base fixture is torn down.
class SaveCorpusTest : public zktest::DataTest {
protected:
    void SetUp() override
    {
        zktest::DataTest::SetUp();
        zk::Log::SetStderrEnabled(false);
    }
    void TearDown() override
    {
        zk::Log::SetStderrEnabled(true);
        zktest::DataTest::TearDown();
    }
};

// Binary mode hands the loader the exact bytes, which the size limits and the invalid UTF-8 text
// depend on. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(SaveCorpusTest, EveryCorpusTextLoadsSafely)
{
    // Whether a text must be kept aside as unreadable; files not listed are only checked for safety.
    const std::map<std::string, bool> unreadable{
        {"fresh_install.json", false}, {"empty.json", false},        {"full_progress.json", false},
        {"int32_max.json", false},     {"int32_over.json", true},    {"null_lists.json", true},
        {"wrong_kinds.json", true},    {"truncated.json", true},     {"trailing_garbage.json", true},
        {"depth_32.json", false},      {"depth_33.json", true},      {"deep_strings.json", false},
        {"size_65536.json", false},    {"size_65537.json", true},    {"invalid_utf8.json", true},
        {"unknown_keys.json", false},  {"duplicate_keys.json", false}, {"whitespace.json", false},
    };
    size_t seen = 0;
    size_t listed = 0;
    for (const auto& entry : fs::directory_iterator(ZARVOK_SAVE_CORPUS_DIR)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string text = ReadFile(entry.path());
        // An empty result means the text passed; anything else is the complaint, printed with the
        // file name from the trace.
        EXPECT_EQ(zkfuzz::CheckSaveLoader(text), "");
        ++seen;
        if (auto it = unreadable.find(name); it != unreadable.end()) {
            ++listed;
            // CheckSaveLoader leaves the store as the load left it.
            EXPECT_EQ(zk::Settings::HasKey(zarvok::SettingKeys::TavConfigUnreadable), it->second);
        }
    }
    // The map names 18 files, so a corpus holding just those fails here, as does an empty
    // directory.
    EXPECT_GE(seen, 30u);
    EXPECT_EQ(listed, unreadable.size()) << "every file named above is in the corpus";
}

TEST_F(SaveCorpusTest, ReadablePartsOfBoundaryTextsSurvive)
{
    // Called for what it leaves behind: the loaded record stays in TavSave::TavConfig, which the
    // next checks read.
    zkfuzz::CheckSaveLoader(ReadFile(fs::path(ZARVOK_SAVE_CORPUS_DIR) / "int32_over.json"));
    EXPECT_EQ(zarvok::TavSave::TavConfig.GameData->Meat, INT32_MAX) << "an oversized balance saturates";
    EXPECT_EQ(zarvok::TavSave::TavConfig.GameData->MaxLevel, 1) << "a level below 0 is lifted, then held to 1";

    zkfuzz::CheckSaveLoader(ReadFile(fs::path(ZARVOK_SAVE_CORPUS_DIR) / "size_65536.json"));
    // The file is 65536 bytes in total, so a name above 65000 shows that nearly the whole text was
    // read into it.
    EXPECT_GT(zarvok::TavSave::TavConfig.GameData->UserName->size(), 65000u) << "a text at the cap is read";
}

} // namespace
