// The store on a poor disk: read-only folders and files, a disk too small for
// a growing journal, a damaged file with a backup beside it.

#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "support/InChild.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zk::Settings;

// Settings is one store for the whole program, so it is closed before and after each test. The
// failure hook is cleared as well, because a test may set it to a lambda that refers to its own
// local variables.
class SettingsFaultTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::Close(); }
    void TearDown() override
    {
        Settings::Close();
        Settings::OnWriteFailed = nullptr;
    }
};

// Finds the stores that were moved aside. SQLite's -wal and -shm companions may move along with a
// store and are left out, so the count is one for each store.
std::vector<fs::path> AsideFiles(const fs::path& dir)
{
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with("settings.db.unreadable-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            out.push_back(e.path());
    }
    return out;
}

// Reads raw bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content with 8192 letters, so not even the SQLite header is left. It also
// creates the file if there was none.
void Damage(const fs::path& file)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << std::string(8192, 'x');
}

// Returns void because the ASSERT macros leave the function with a plain return. The store is
// closed at the end so that a test can change or damage the file behind it.
void StoreProgress(const fs::path& dir)
{
    ASSERT_TRUE(Settings::Open(dir));
    ASSERT_TRUE(Settings::SetString("tavConfig", "{\"Meat\":1234}"));
    ASSERT_TRUE(Settings::SetInt("music", 1));
    Settings::Close();
}

TEST_F(SettingsFaultTest, AStoreThatCannotBeWrittenIsStillRead)
{
    // Folder and file read-only, only the file, or only the folder: the
    // progress is loaded, every write fails (counted, reported once per
    // failure), and what the file holds stays what it held.
    const fs::perms readOnlyFile = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // A folder needs the execute bit to be entered: without it the store could not even be read,
    // and the test would be about something else.
    const fs::perms readOnlyFolder = readOnlyFile | fs::perms::owner_exec | fs::perms::others_exec;
    struct Case {
        const char* What;
        fs::perms File, Folder;
    } cases[] = {
        {"read-only folder and file", readOnlyFile, readOnlyFolder},
        {"read-only file", readOnlyFile, fs::perms::all},
        {"read-only folder", fs::perms::all, readOnlyFolder},
    };
    for (const Case& c : cases) {
        zktest::ScratchDir dir;
        StoreProgress(dir.Path());
        // The permissions change only after the store has been written and closed, so the progress
        // is in the file before it is locked down.
        fs::permissions(dir / "settings.db", c.File);
        fs::permissions(dir.Path(), c.Folder);
        const fs::path where = dir.Path();
        EXPECT_EQ(zktest::InChild([where] {
                      // Root ignores permission bits, so these checks mean nothing until the
                      // privileges are dropped. Each step returns its own number, so a failed run
                      // tells which step went wrong; 10 means the setup failed and not the store.
                      if (!zktest::BecomeUnprivileged())
                          return 10;
                      int failures = 0;
                      Settings::OnWriteFailed = [&] { ++failures; };
                      if (!Settings::Open(where))
                          return 1;
                      if (Settings::IsWritable())
                          return 2;
                      if (Settings::GetString("tavConfig") != "{\"Meat\":1234}" || Settings::GetInt("music") != 1)
                          return 3;
                      if (Settings::SetString("tavConfig", "{\"Meat\":9}"))
                          return 4;
                      // One failed write must give one call of the hook and one count, not one for
                      // each retry or layer.
                      if (failures != 1 || Settings::WriteFailures() != 1)
                          return 5;
                      if (Settings::GetString("tavConfig") != "{\"Meat\":9}")
                          return 6; // the run goes on with what it has
                      // GetString gives the value of this run, 9, while StoredString gives what
                      // the file holds, still 1234.
                      if (Settings::StoredString("tavConfig") != "{\"Meat\":1234}")
                          return 7;
                      return 0;
                  }),
                  0)
            << c.What;
        // Gives write permission back; without it the files in the folder could not be deleted
        // afterwards.
        fs::permissions(dir.Path(), fs::perms::all);
    }
}

TEST_F(SettingsFaultTest, TheJournalStaysSmallOnASmallDisk)
{
    // No file may grow past 200 KB (as on a tiny disk): hundreds of saves of a
    // record of a few KB must all reach the file.
    zktest::ScratchDir dir;
    const fs::path where = dir.Path();
    const int rc = zktest::InChild([where] {
        // Growing a file past the limit sends this signal, which by default ends the process.
        // Ignored, the write fails with an error instead, and the store can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{200 * 1024, 200 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 10;
        if (!Settings::Open(where))
            return 1;
        // 400 records of about 3 KB are some 1.2 MB, about six times the limit. They can all be
        // saved only if the journal is emptied or reused along the way.
        for (int i = 0; i < 400; ++i) {
            const std::string record = "{\"Meat\":" + std::to_string(i) + ",\"pad\":\"" + std::string(3000, 'p') + "\"}";
            if (!Settings::SetString("tavConfig", record))
                return 2;
        }
        if (Settings::WriteFailures() != 0)
            return 3;
        // The comma after 399 makes this match the last record and no other number that starts the
        // same.
        return Settings::StoredString("tavConfig").starts_with("{\"Meat\":399,") ? 0 : 4;
    });
    EXPECT_EQ(rc, 0);
    std::error_code ec;
    // The lambda returns without closing the store, so the journal file should still be there. If
    // it were missing, file_size would give its largest value and this line would fail.
    EXPECT_LT(fs::file_size(dir / "settings.db-wal", ec), 64u * 1024) << "emptied after the last save";
}

TEST_F(SettingsFaultTest, ADamagedStoreIsRestoredFromItsBackup)
{
    zktest::ScratchDir dir;
    ASSERT_TRUE(Settings::Open(dir.Path()));
    // 500 goes into the backup and 800 is saved after it, so a restore must bring back 500.
    ASSERT_TRUE(Settings::SetString("tavConfig", "{\"Meat\":500}"));
    ASSERT_TRUE(Settings::Backup());
    // What this session adds after its start is all a restore may lose.
    ASSERT_TRUE(Settings::SetString("tavConfig", "{\"Meat\":800}"));
    Settings::Close();
    EXPECT_EQ(Settings::BackupString("tavConfig"), std::nullopt) << "closed: no store, no backup";

    std::vector<std::string> damaged;
    // The second round damages the store that the first one restored. It must come back with 500
    // again, although 600 was saved in between: neither the restore nor a later save changes the
    // backup.
    for (int round = 0; round < 2; ++round) {
        Damage(dir / "settings.db");
        damaged.push_back(ReadFile(dir / "settings.db"));
        zk::LogCapture log;
        ASSERT_TRUE(Settings::Open(dir.Path()));
        EXPECT_EQ(Settings::GetString("tavConfig"), "{\"Meat\":500}");
        EXPECT_TRUE(Settings::IsWritable());
        EXPECT_TRUE(log.Contains("restored the backup")) << "one clear line says what happened";
        EXPECT_TRUE(Settings::SetString("tavConfig", "{\"Meat\":600}"));
        Settings::Close();
        ASSERT_TRUE(Settings::Open(dir.Path()));
        EXPECT_EQ(Settings::GetString("tavConfig"), "{\"Meat\":600}") << "the restored store is a real one";
        Settings::Close();
        // Each damaged file keeps its own name; none is overwritten by the next.
        auto aside = AsideFiles(dir.Path());
        // One file after the first round and two after the second; a name used twice would make
        // the count too low.
        ASSERT_EQ(aside.size(), damaged.size());
        std::vector<std::string> kept;
        for (const fs::path& p : aside)
            kept.push_back(ReadFile(p));
        for (const std::string& bytes : damaged)
            EXPECT_NE(std::find(kept.begin(), kept.end(), bytes), kept.end());
    }
    ASSERT_TRUE(Settings::Open(dir.Path()));
    EXPECT_EQ(Settings::BackupString("tavConfig"), "{\"Meat\":500}");
}

TEST_F(SettingsFaultTest, ADamagedBackupIsNotUsedAndNotTrusted)
{
    zktest::ScratchDir dir;
    StoreProgress(dir.Path());
    // StoreProgress never calls Backup, so this line makes sure an unreadable backup file exists.
    Damage(dir / "settings.db.backup");
    Damage(dir / "settings.db");
    zk::LogCapture log;
    ASSERT_TRUE(Settings::Open(dir.Path()));
    // With both files unreadable, Open still succeeds and gives an empty store instead of refusing
    // to start.
    EXPECT_FALSE(Settings::HasKey("tavConfig"));
    EXPECT_TRUE(log.Contains("cannot be read either"));
    EXPECT_EQ(Settings::BackupString("tavConfig"), std::nullopt);
}

} // namespace
