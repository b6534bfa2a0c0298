/*
 * Runs zk::ReadWholeFile against real files in a temp folder, with both a string and a byte vector
 * as output. The status tells a file that cannot be opened from one that opens but cannot be read.
 * Outputs that already hold data must end up replaced or empty, so old content never passes for a
 * result.
 */
#include "platform/resources/FileRead.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(FileReadTest, ReadsWholeFileIncludingZeroBytesAndEmptyFiles)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("zk_fileread_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The explicit length 6 keeps the zero byte; built from the bare literal, the string would end
    // after "a".
    const std::string content("a\0b\r\nc", 6);
    std::ofstream(dir / "data.bin", std::ios::binary) << content;
    std::ofstream(dir / "empty.txt", std::ios::binary).flush();

    std::string text = "stale";
    EXPECT_EQ(zk::ReadWholeFile(dir / "data.bin", text), zk::FileReadStatus::Ok);
    EXPECT_EQ(text, content);
    std::vector<unsigned char> bytes;
    EXPECT_EQ(zk::ReadWholeFile(dir / "data.bin", bytes), zk::FileReadStatus::Ok);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
    EXPECT_EQ(zk::ReadWholeFile(dir / "empty.txt", text), zk::FileReadStatus::Ok);
    EXPECT_TRUE(text.empty());
    fs::remove_all(dir);
}

TEST(FileReadTest, MissingFileAndFailedReadAreReportedWithNothingLeftBehind)
{
    const fs::path dir = fs::temp_directory_path() / ("zk_fileread_dir_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string text = "stale";
    // Old bytes, so that an empty vector afterwards proves it was cleared.
    std::vector<unsigned char> bytes{1, 2};
    EXPECT_EQ(zk::ReadWholeFile(dir / "missing", text), zk::FileReadStatus::CannotOpen);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(zk::ReadWholeFile(dir / "missing", bytes), zk::FileReadStatus::CannotOpen);
    EXPECT_TRUE(bytes.empty());
    // A directory opens but every read fails: the reader must report it rather than throw.
    text = "stale";
    bytes = {1, 2};
    EXPECT_EQ(zk::ReadWholeFile(dir, text), zk::FileReadStatus::ReadFailed);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(zk::ReadWholeFile(dir, bytes), zk::FileReadStatus::ReadFailed);
    EXPECT_TRUE(bytes.empty());
    fs::remove_all(dir);
}

} // namespace
