/*
 * Checks the key store in both its forms, in memory while no file is open and in an SQLite file
 * after Open. Values are written through Settings and then read back after a reopen, or by a
 * second SQLite connection that sees only what was committed. Other tests put unreadable, damaged
 * or locked files in the way and check what is kept, moved aside or reported. The store is static
 * and shared, so Open and Close have to be paired with care: Close drops the values in memory, and
 * the next Open reads them from the file.
 */
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zk::Settings;

// Closing first gives every test an empty memory store, whatever the test before it left open.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::Close(); }
    void TearDown() override { Settings::Close(); }
};

// Binary mode and a plain copy of the stream, so that two files can be compared byte for byte.
std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Opening for output truncates, so the file holds exactly these bytes and nothing of its earlier
// content.
void WriteFile(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Lists the stores that were moved aside and skips SQLite's journal companions, so one moved store
// counts as one.
std::vector<fs::path> AsideFiles(const fs::path& dir)
{
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
    {
        std::string name = e.path().filename().string();
        bool journal = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("settings.db.unreadable-") && !journal)
            out.push_back(e.path());
    }
    return out;
}

// Reads one row through a second connection, as another process would.
struct Row {
    bool Found = false;
    // Both start as null, so a key without a row looks like a row without values; Found tells the
    // two apart.
    bool IntIsNull = true, TextIsNull = true;
    long long Int = 0;
    std::string Text;
};
Row ReadRaw(const fs::path& db, const std::string& key)
{
    Row row;
    sqlite3* c = nullptr;
    // EXPECT is used here because ASSERT returns without a value and cannot stand in a function
    // that returns a Row. Read-only access keeps the check from changing the data it looks at.
    EXPECT_EQ(sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(c, "SELECT ival, tval FROM kv WHERE key = ?1", -1, &s, nullptr), SQLITE_OK);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s) == SQLITE_ROW) {
        row.Found = true;
        row.IntIsNull = sqlite3_column_type(s, 0) == SQLITE_NULL;
        row.TextIsNull = sqlite3_column_type(s, 1) == SQLITE_NULL;
        row.Int = sqlite3_column_int64(s, 0);
        // A NULL column gives a null pointer, which must not reach assign. The length comes from
        // SQLite and not from a terminator, so text with a zero byte inside arrives whole.
        if (!row.TextIsNull)
            row.Text.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                            static_cast<size_t>(sqlite3_column_bytes(s, 1)));
    }
    sqlite3_finalize(s);
    sqlite3_close(c);
    return row;
}

TEST_F(SettingsTest, InMemoryKeysHoldOneKindAtATime)
{
    // Without Open everything below happens in memory, and no file is involved.
    ASSERT_FALSE(Settings::IsOpen());
    EXPECT_EQ(Settings::GetInt("music", 7), 7) << "absent key gives the default";
    EXPECT_EQ(Settings::GetString("LoginReward", "none"), "none");
    EXPECT_FALSE(Settings::HasKey("music"));

    EXPECT_TRUE(Settings::SetInt("music", 1));
    EXPECT_TRUE(Settings::HasKey("music"));
    EXPECT_EQ(Settings::GetInt("music"), 1);
    EXPECT_EQ(Settings::GetString("music", "d"), "d") << "an integer key does not read as a string";

    Settings::SetString("music", "loud");
    EXPECT_EQ(Settings::GetString("music"), "loud");
    EXPECT_EQ(Settings::GetInt("music", -3), -3) << "the string replaced the integer";

    Settings::SetInt("sound", 0);
    EXPECT_TRUE(Settings::DeleteKey("music"));
    EXPECT_FALSE(Settings::HasKey("music"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(Settings::DeleteKey("never-written"));
    EXPECT_TRUE(Settings::HasKey("sound"));
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("sound"));
}

TEST_F(SettingsTest, ValuesSurviveReopeningTheFile)
{
    zktest::ScratchDir dir;
    ASSERT_TRUE(Settings::Open(dir.Path()));
    EXPECT_EQ(Settings::File(), dir / "settings.db");

    // The length is given because the constructor would otherwise stop at the zero byte and keep
    // just "a".
    const std::string withNul("a\0b", 3);
    struct Case {
        const char* Key;
        int Int;
        std::string Text;
        bool IsInt;
    } cases[] = {
        {"min", INT_MIN, "", true},
        {"max", INT_MAX, "", true},
        {"zero", 0, "", true},
        {"empty", 0, "", false},
        {"chinese", 0, "击杀 [d] 公民", false},
        {"nul", 0, withNul, false},
        {"json", 0, R"({"GameData":null,"IsFirst":true})", false},
    };
    for (auto& c : cases)
        ASSERT_TRUE(c.IsInt ? Settings::SetInt(c.Key, c.Int) : Settings::SetString(c.Key, c.Text)) << c.Key;
    Settings::Close();
    EXPECT_FALSE(Settings::HasKey("max")) << "closing leaves an empty memory store";

    ASSERT_TRUE(Settings::Open(dir.Path()));
    for (auto& c : cases) {
        ASSERT_TRUE(Settings::HasKey(c.Key)) << c.Key;
        // The defaults 12345 and "default" differ from every stored value. A lost key could
        // otherwise pass for a stored 0 or an empty string.
        if (c.IsInt)
            EXPECT_EQ(Settings::GetInt(c.Key, 12345), c.Int) << c.Key;
        else
            EXPECT_EQ(Settings::GetString(c.Key, "default"), c.Text) << c.Key;
    }
}

TEST_F(SettingsTest, EveryWriteIsCommittedAtOnceInTheDocumentedTable)
{
    zktest::ScratchDir dir;
    ASSERT_TRUE(Settings::Open(dir.Path()));
    const fs::path db = dir / "settings.db";

    Settings::SetInt("current_level", 12);
    // The store is still open here, so the second connection finds the row only if the write was
    // committed at once and not saved up for Close.
    Row r = ReadRaw(db, "current_level");
    ASSERT_TRUE(r.Found) << "visible to another connection while the store is still open";
    EXPECT_FALSE(r.IntIsNull);
    EXPECT_TRUE(r.TextIsNull);
    EXPECT_EQ(r.Int, 12);

    // The same key changes from integer to string. The row must set ival to null, or it would hold
    // two values for one key.
    Settings::SetString("current_level", "x");
    r = ReadRaw(db, "current_level");
    EXPECT_TRUE(r.IntIsNull) << "the row holds only the newest kind";
    EXPECT_EQ(r.Text, "x");

    Settings::DeleteKey("current_level");
    EXPECT_FALSE(ReadRaw(db, "current_level").Found);

    sqlite3* c = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    // WAL mode is recorded in the database file itself, so a separate connection can ask for it.
    ASSERT_EQ(sqlite3_prepare_v2(c, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
    sqlite3_finalize(s);
    sqlite3_close(c);
}

TEST_F(SettingsTest, UnreadableFilesAreMovedAsideNeverOverwritten)
{
    struct Case {
        const char* Name;
        // A plain function pointer is enough, since none of the lambdas below captures anything.
        void (*Make)(const fs::path& db);
    } cases[] = {
        {"text file", [](const fs::path& db) { WriteFile(db, "these are my notes, not a database\n"); }},
        {"random bytes", [](const fs::path& db) {
             std::string junk(8192, '\0');
             // The bytes are computed, not random, so each run tests the same file. The first byte
             // comes out as 0, which already differs from the start of an SQLite header.
             for (size_t i = 0; i < junk.size(); ++i)
                 junk[i] = static_cast<char>((i * 2654435761u) >> 13);
             WriteFile(db, junk);
         }},
        {"table of another shape", [](const fs::path& db) {
             sqlite3* c = nullptr;
             sqlite3_open(db.c_str(), &c);
             // This file is a sound database, but its kv table has the columns a and b instead of
             // key, ival and tval. SQLite can open it; the store cannot use it, so it must be
             // moved aside like the others.
             sqlite3_exec(c, "CREATE TABLE kv(a, b); INSERT INTO kv VALUES(1, 2);", nullptr, nullptr, nullptr);
             sqlite3_close(c);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The case before ends with its store open, so it is closed here before the next directory
        // is made.
        Settings::Close();
        zktest::ScratchDir dir;
        const fs::path db = dir / "settings.db";
        c.Make(db);
        // Read before Open, because Open moves the file away and puts a new one under the same
        // name.
        const std::string before = ReadFile(db);

        zk::LogCapture log;
        ASSERT_TRUE(Settings::Open(dir.Path())) << "a fresh store replaces the unreadable one";
        auto aside = AsideFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
        EXPECT_TRUE(ReadFile(aside[0]) == before) << "the unreadable bytes are kept as they were";
        EXPECT_TRUE(log.Contains(db.string())) << "the log names the file";
        EXPECT_TRUE(log.Contains(aside[0].string())) << "and where it went";

        EXPECT_FALSE(Settings::HasKey("a"));
        EXPECT_TRUE(Settings::SetInt("music", 1));
        // Reopening shows that the replacement is a real file and not the memory store, which
        // would have lost the value on Close.
        Settings::Close();
        ASSERT_TRUE(Settings::Open(dir.Path()));
        EXPECT_EQ(Settings::GetInt("music"), 1) << "the new store works";
        EXPECT_EQ(AsideFiles(dir.Path()).size(), 1u) << "a readable store is not moved again";
    }
}

TEST_F(SettingsTest, DamagedStoreKeepsWhatCouldStillBeRead)
{
    zktest::ScratchDir dir;
    const fs::path db = dir / "settings.db";
    ASSERT_TRUE(Settings::Open(dir.Path()));
    // Enough rows for several pages, so that damage to one page leaves others.
    for (int i = 0; i < 400; ++i)
        Settings::SetString("key" + std::to_string(1000 + i), std::string(60, static_cast<char>('a' + i % 26)));
    Settings::Close();
    // Fold the journal into the file, then spoil the last page.
    {
        sqlite3* c = nullptr;
        sqlite3_open(db.c_str(), &c);
        // The checkpoint copies the journal into the main file, and the change of mode removes the
        // journal. Otherwise the rows could still be in the journal, and damage to the main file
        // might lose nothing.
        sqlite3_exec(c, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE;", nullptr, nullptr, nullptr);
        sqlite3_close(c);
    }
    std::string bytes = ReadFile(db);
    // 400 rows with 7 bytes of key and 60 of text are 26,800 bytes, more than six pages of 4096.
    // So the file is well over four pages, and spoiling the last one leaves most of it whole.
    ASSERT_GT(bytes.size(), 4096u * 4);
    // Only the last 4096 bytes are overwritten. The header at the front stays intact, so the file
    // still looks like a database and the damage shows up further in.
    for (size_t i = bytes.size() - 4096; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(0xA5);
    WriteFile(db, bytes);

    zk::LogCapture log;
    ASSERT_TRUE(Settings::Open(dir.Path()));
    ASSERT_EQ(AsideFiles(dir.Path()).size(), 1u);
    EXPECT_TRUE(ReadFile(AsideFiles(dir.Path())[0]) == bytes) << "moved aside untouched";
    int kept = 0;
    for (int i = 0; i < 400; ++i) {
        std::string key = "key" + std::to_string(1000 + i);
        // Which rows survive depends on how SQLite laid out the pages, so the test fixes no
        // number. A key that is still there must have its exact text, though: key1027 has i = 27,
        // and 27 % 26 = 1 gives sixty times 'b'.
        if (Settings::HasKey(key)) {
            ++kept;
            EXPECT_EQ(Settings::GetString(key), std::string(60, static_cast<char>('a' + i % 26))) << key;
        }
    }
    // If all 400 were still there, the damage would have hit no rows and the test would prove
    // nothing.
    EXPECT_LT(kept, 400);
    Settings::Close();
    ASSERT_TRUE(Settings::Open(dir.Path()));
    int reopened = 0;
    for (int i = 0; i < 400; ++i)
        reopened += Settings::HasKey("key" + std::to_string(1000 + i));
    EXPECT_EQ(reopened, kept) << "what was carried over was written to the new file";
}

TEST_F(SettingsTest, AStoreThatCannotBeOpenedFallsBackToMemoryAndTouchesNothing)
{
    zktest::ScratchDir dir;
    // A directory where the file should be: SQLite cannot open it.
    fs::create_directories(dir / "settings.db");
    zk::LogCapture log;
    EXPECT_FALSE(Settings::Open(dir.Path()));
    EXPECT_TRUE(log.Contains((dir / "settings.db").string()));
    EXPECT_TRUE(fs::is_directory(dir / "settings.db"));
    EXPECT_TRUE(AsideFiles(dir.Path()).empty());
    // Open returned false, yet the store can be used: a caller may go on, but its values last only
    // until Close.
    EXPECT_TRUE(Settings::SetInt("music", 1)) << "memory store keeps working";
    EXPECT_EQ(Settings::GetInt("music"), 1);

    Settings::Close();
    // Open does not create missing folders; the directory has to exist before the call.
    EXPECT_FALSE(Settings::Open(dir / "missing" / "deeper"));
}

TEST_F(SettingsTest, FailedFileWritesAreReportedButKeptForTheRun)
{
    zktest::ScratchDir dir;
    ASSERT_TRUE(Settings::Open(dir.Path()));
    Settings::SetInt("music", 1);
    // Another program holds a write lock for longer than the store waits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without writing anything. In WAL mode readers
    // may go on, so only the write below is blocked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    zk::LogCapture log;
    // The call waits for the lock, gives up and returns false, but the new value replaces the old
    // one in memory.
    EXPECT_FALSE(Settings::SetInt("music", 0));
    EXPECT_TRUE(log.Contains("music"));
    EXPECT_EQ(Settings::GetInt("music"), 0) << "the run goes on with the new value";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock gone the same call succeeds, so one failed write does not put the store out of
    // use for the rest of the run.
    EXPECT_TRUE(Settings::SetInt("music", 0));
}

} // namespace
