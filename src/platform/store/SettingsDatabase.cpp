#include "platform/store/SettingsDatabase.h"

#include "platform/core/Log.h"
#include "platform/datetime/Clock.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <system_error>

namespace zk {

namespace {

namespace fs = std::filesystem;

using Entries = SettingsDatabase::Entries;

struct Attempt {
    sqlite3* Db = nullptr;
    std::string Error;
    // The file is there but is not a store we can read: it is moved aside.
    bool Unreadable = false;
};

bool Exists(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool IsDamage(int code)
{
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Describe(sqlite3* db, int code)
{
    std::string text = sqlite3_errstr(code);
    if (db) {
        std::string detail = sqlite3_errmsg(db);
        if (!detail.empty() && detail != text)
            text += " (" + detail + ")";
    }
    return text;
}

bool Exec(sqlite3* db, const char* sql, Attempt& a)
{
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return true;
    a.Error = Describe(db, rc);
    a.Unreadable = IsDamage(rc);
    return false;
}

void ReadRows(sqlite3* db, Entries& entries, Attempt& a)
{
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, ival, tval FROM kv", -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        // A table of another shape is a file that is not ours to read.
        a.Error = Describe(db, rc);
        a.Unreadable = IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR;
        return;
    }
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(select, 0);
        if (!key)
            continue;
        std::string k(reinterpret_cast<const char*>(key), static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        if (sqlite3_column_type(select, 1) == SQLITE_INTEGER) {
            entries[k] = static_cast<int64_t>(sqlite3_column_int64(select, 1));
        } else if (sqlite3_column_type(select, 2) != SQLITE_NULL) {
            const unsigned char* t = sqlite3_column_text(select, 2);
            entries[k] = std::string(t ? reinterpret_cast<const char*>(t) : "",
                                     static_cast<size_t>(sqlite3_column_bytes(select, 2)));
        }
    }
    if (rc != SQLITE_DONE) {
        a.Error = Describe(db, rc);
        a.Unreadable = IsDamage(rc);
    }
    sqlite3_finalize(select);
}

bool HasTable(sqlite3* db, Attempt& a)
{
    sqlite3_stmt* query = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'", -1, &query,
                                nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(query);
    bool found = rc == SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        a.Error = Describe(db, rc);
        a.Unreadable = IsDamage(rc);
    }
    sqlite3_finalize(query);
    return found;
}

void QuickCheck(sqlite3* db, Attempt& a)
{
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) {
        a.Error = Describe(db, rc);
        a.Unreadable = IsDamage(rc);
        return;
    }
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
        const unsigned char* result = sqlite3_column_text(check, 0);
        std::string verdict = result ? reinterpret_cast<const char*>(result) : "";
        if (verdict != "ok") {
            a.Error = "integrity check failed: " + verdict;
            a.Unreadable = true;
        }
    } else {
        a.Error = Describe(db, rc);
        a.Unreadable = IsDamage(rc);
    }
    sqlite3_finalize(check);
}

// How a store file is opened: for writing, or (when that is refused: a
// read-only folder or file, a full disk) only to read the player's progress.
enum class Access { ReadWrite, ReadOnly, Immutable };

// A file can pass the integrity check and still fail on its first write (a
// damaged free list, a wrong page count). Every row is rewritten and a row
// of a page's size added, then the transaction is rolled back, which leaves
// the file byte for byte as it was: a damaged store is found now, while it
// can still be moved aside as found and restored, and a full disk is found
// before the player's first save.
void ProbeWrite(sqlite3* db, Attempt& a)
{
    if (!Exec(db, "BEGIN IMMEDIATE", a))
        return;
    if (Exec(db, "UPDATE kv SET key = key", a))
        Exec(db, "INSERT OR REPLACE INTO kv(key, ival, tval) VALUES(char(1) || 'probe', NULL, printf('%.*c', 4000, 'x'))",
             a);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3* OpenConnection(const fs::path& file, Access access, Attempt& a)
{
    sqlite3* db = nullptr;
    int rc;
    if (access == Access::ReadWrite) {
        rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (access == Access::ReadOnly) {
        rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    } else {
        // Without a writable folder SQLite cannot make the shared-memory file a
        // WAL store needs to be read; immutable reads the main file as it is
        // (every save is checkpointed into it).
        char* uri = sqlite3_mprintf("file:%s?immutable=1", file.c_str());
        rc = sqlite3_open_v2(uri, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_free(uri);
    }
    if (rc != SQLITE_OK) {
        a.Error = Describe(db, rc);
        a.Unreadable = IsDamage(rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

Attempt TryOpen(const fs::path& file, Entries& entries, Access access = Access::ReadWrite)
{
    Attempt a;
    sqlite3* db = OpenConnection(file, access, a);
    if (!db)
        return a;
    // Everything is read and checked before anything is written, so a file
    // that turns out not to be ours is moved aside exactly as it was found.
    if (access == Access::ReadWrite && sqlite3_db_readonly(db, "main") == 1) {
        a.Error = "the file is read-only";
        sqlite3_close_v2(db);
        return a;
    }
    bool hasTable = HasTable(db, a);
    if (a.Error.empty() && hasTable)
        ReadRows(db, entries, a);
    if (a.Error.empty())
        QuickCheck(db, a);
    if (access == Access::ReadWrite && a.Error.empty() && hasTable)
        ProbeWrite(db, a);
    // synchronous=FULL: a purchase that was reported saved survives a power cut.
    // Writes are rare (one per change of progress), so the fsync is affordable.
    // The journal is emptied after every save (see Write) and held to a small
    // size, so that a small or nearly full disk is not filled by it.
    if (access == Access::ReadWrite && a.Error.empty() && Exec(db, "PRAGMA journal_mode=WAL", a) &&
        Exec(db, "PRAGMA synchronous=FULL", a) && Exec(db, "PRAGMA journal_size_limit=65536", a))
        Exec(db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, ival INTEGER, tval TEXT)", a);
    if (!a.Error.empty()) {
        sqlite3_close_v2(db);
        return a;
    }
    a.Db = db;
    return a;
}

fs::path AsidePath(const fs::path& file)
{
    std::time_t t = std::chrono::system_clock::to_time_t(Clock::Now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string base = file.string() + ".unreadable-" + stamp;
    fs::path candidate = base;
    for (int n = 2; Exists(candidate) || Exists(candidate.string() + "-wal"); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

bool MoveAside(const fs::path& file, const fs::path& aside, std::string& error)
{
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The journal belongs to the damaged file; it goes with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file.string() + suffix;
        if (Exists(side))
            fs::rename(side, aside.string() + suffix, ec);
    }
    return true;
}


// Copies the whole store from `from` into a new file at `to`, through a
// temporary file renamed over it, so that a copy cut short never replaces a
// good one.
bool CopyStore(sqlite3* from, const fs::path& to, std::string& error)
{
    const fs::path temp = to.string() + ".tmp";
    std::error_code ec;
    fs::remove(temp, ec);
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* copy = sqlite3_backup_init(dest, "main", from, "main");
        if (!copy) {
            rc = sqlite3_errcode(dest);
        } else {
            rc = sqlite3_backup_step(copy, -1);
            const int finish = sqlite3_backup_finish(copy);
            if (rc == SQLITE_DONE)
                rc = finish;
        }
        // The copy keeps the WAL flag of its source; fold its journal back in
        // so that the file on its own holds everything.
        if (rc == SQLITE_OK)
            rc = sqlite3_wal_checkpoint_v2(dest, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK)
        error = Describe(dest, rc);
    if (sqlite3_close(dest) != SQLITE_OK && rc == SQLITE_OK) {
        rc = SQLITE_ERROR;
        error = "cannot close the copy";
    }
    if (rc == SQLITE_OK) {
        fs::rename(temp, to, ec);
        if (ec) {
            error = ec.message();
            rc = SQLITE_ERROR;
        }
    }
    if (rc != SQLITE_OK) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            fs::remove(temp.string() + suffix, ec);
        return false;
    }
    return true;
}

std::string FileTime(const fs::path& p)
{
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0)
        return "an unknown time";
    const std::time_t t = st.st_mtime;
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

// A backup that reads cleanly, copied over `file`; false when there is none.
bool RestoreBackup(const fs::path& file, const fs::path& backup, std::string& error)
{
    if (!Exists(backup)) {
        error = "there is no backup";
        return false;
    }
    Entries probe;
    Attempt b = TryOpen(backup, probe, Access::ReadOnly);
    if (!b.Db)
        b = TryOpen(backup, probe, Access::Immutable);
    if (!b.Db) {
        error = "the backup " + backup.string() + " cannot be read either (" + b.Error + ")";
        return false;
    }
    const bool copied = CopyStore(b.Db, file, error);
    sqlite3_close_v2(b.Db);
    return copied;
}

} // namespace

SettingsDatabase::SettingsDatabase(sqlite3* db, fs::path file, bool writable)
    : _db(db), _file(std::move(file)), _writable(writable)
{
}

SettingsDatabase::~SettingsDatabase()
{
    for (sqlite3_stmt* s : {_putInt, _putText, _erase, _eraseAll, _select})
        sqlite3_finalize(s);
    sqlite3_close_v2(_db);
}

fs::path SettingsDatabase::BackupFile(const fs::path& file)
{
    return file.string() + ".backup";
}

std::unique_ptr<SettingsDatabase> SettingsDatabase::Make(sqlite3* db, const fs::path& file, bool writable)
{
    std::unique_ptr<SettingsDatabase> store(new SettingsDatabase(db, file, writable));
    return store->Prepare() ? std::move(store) : nullptr;
}

std::unique_ptr<SettingsDatabase> SettingsDatabase::OpenForReading(const fs::path& file, Entries& entries,
                                                                   const std::string& why)
{
    for (Access access : {Access::ReadOnly, Access::Immutable}) {
        entries.clear();
        Attempt a = TryOpen(file, entries, access);
        if (!a.Db)
            continue;
        Log::Error("Settings: cannot write " + file.string() + " (" + why +
                   "); the progress stored there is loaded, but nothing this run changes can be saved");
        if (auto store = Make(a.Db, file, false))
            return store;
        entries.clear();
        return nullptr;
    }
    entries.clear();
    return nullptr;
}

std::unique_ptr<SettingsDatabase> SettingsDatabase::Open(const fs::path& file, Entries& entries)
{
    entries.clear();
    Attempt first = TryOpen(file, entries);
    if (first.Db)
        return Make(first.Db, file, true);
    if (!first.Unreadable) {
        // A store that cannot be written may still be read: the player keeps
        // their progress on screen even when it cannot grow.
        if (Exists(file))
            if (auto reading = OpenForReading(file, entries, first.Error))
                return reading;
        Log::Error("Settings: cannot open " + file.string() + ": " + first.Error +
                   "; settings are kept in memory for this run and the file is left as it is");
        return nullptr;
    }

    fs::path aside = AsidePath(file);
    std::string moveError;
    if (!MoveAside(file, aside, moveError)) {
        Log::Error("Settings: " + file.string() + " is not a readable settings store (" + first.Error +
                   ") and could not be moved to " + aside.string() + " (" + moveError +
                   "); settings are kept in memory for this run and the file is left as it is");
        return nullptr;
    }
    Entries salvaged = std::move(entries);
    entries.clear();

    // The copy made at the last good start holds everything but what the last
    // session added; it is better than what could be picked out of the damage.
    const fs::path backup = BackupFile(file);
    std::string restoreError;
    if (RestoreBackup(file, backup, restoreError)) {
        Attempt restored = TryOpen(file, entries);
        if (restored.Db) {
            Log::Error("Settings: " + file.string() + " is not a readable settings store (" + first.Error +
                       "); moved it to " + aside.string() + " and restored the backup made at " + FileTime(backup) +
                       ": progress since then is lost");
            return Make(restored.Db, file, true);
        }
        restoreError = restored.Error;
        entries.clear();
        std::error_code ec;
        fs::remove(file, ec); // our own copy of the backup, which is still there
    }
    std::string note = salvaged.empty() ? "" : "; carried over the " + std::to_string(salvaged.size()) +
                                                   " entries that could still be read";
    Log::Error("Settings: " + file.string() + " is not a readable settings store (" + first.Error + "); moved it to " +
               aside.string() + " and started a new store (" + restoreError + ")" + note);

    Attempt fresh = TryOpen(file, entries);
    if (!fresh.Db) {
        Log::Error("Settings: cannot create " + file.string() + ": " + fresh.Error +
                   "; settings are kept in memory for this run");
        entries = std::move(salvaged);
        return nullptr;
    }
    std::unique_ptr<SettingsDatabase> store = Make(fresh.Db, file, true);
    if (!store) {
        entries = std::move(salvaged);
        return nullptr;
    }
    sqlite3_exec(store->_db, "BEGIN", nullptr, nullptr, nullptr);
    for (auto& [key, value] : salvaged)
        store->Put(key, value);
    sqlite3_exec(store->_db, "COMMIT", nullptr, nullptr, nullptr);
    store->Checkpoint();
    entries = std::move(salvaged);
    return store;
}

bool SettingsDatabase::Prepare()
{
    struct {
        sqlite3_stmt** Target;
        const char* Sql;
    } statements[] = {
        {&_putInt, "INSERT OR REPLACE INTO kv(key, ival, tval) VALUES(?1, ?2, NULL)"},
        {&_putText, "INSERT OR REPLACE INTO kv(key, ival, tval) VALUES(?1, NULL, ?2)"},
        {&_erase, "DELETE FROM kv WHERE key = ?1"},
        {&_eraseAll, "DELETE FROM kv"},
        {&_select, "SELECT ival, tval FROM kv WHERE key = ?1"},
    };
    for (auto& s : statements) {
        // A store opened only for reading may be a fresh, empty file with no table.
        if (!_writable && s.Target != &_select)
            continue;
        int rc = sqlite3_prepare_v2(_db, s.Sql, -1, s.Target, nullptr);
        if (rc != SQLITE_OK && s.Target == &_select && !_writable)
            continue;
        if (rc != SQLITE_OK) {
            Log::Error("Settings: cannot use " + _file.string() + ": " + Describe(_db, rc) +
                       "; settings are kept in memory for this run");
            return false;
        }
    }
    return true;
}

bool SettingsDatabase::Step(sqlite3_stmt* statement, const char* what, const std::string& key)
{
    int rc = sqlite3_step(statement);
    bool ok = rc == SQLITE_DONE;
    if (!ok)
        Log::Error(std::string("Settings: could not ") + what + " \"" + key + "\" in " + _file.string() + ": " +
                   Describe(_db, rc));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

bool SettingsDatabase::Refused(const char* what, const std::string& key) const
{
    if (_writable)
        return false;
    Log::Error(std::string("Settings: could not ") + what + " \"" + key + "\": " + _file.string() +
               " is open for reading only");
    return true;
}

void SettingsDatabase::Checkpoint()
{
    // Folds the journal into the store and empties it. A failure here loses
    // nothing (the journal still holds the write); the next save tries again.
    sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

bool SettingsDatabase::Put(const std::string& key, const SettingValue& value)
{
    sqlite3_stmt* s = nullptr;
    if (const int64_t* i = std::get_if<int64_t>(&value)) {
        s = _putInt;
        sqlite3_bind_int64(s, 2, *i);
    } else {
        s = _putText;
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(s, "write", key);
}

bool SettingsDatabase::Write(const std::string& key, const SettingValue& value)
{
    if (Refused("write", key))
        return false;
    const bool ok = Put(key, value);
    if (ok)
        Checkpoint();
    return ok;
}

bool SettingsDatabase::Erase(const std::string& key)
{
    if (Refused("delete", key))
        return false;
    sqlite3_bind_text(_erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const bool ok = Step(_erase, "delete", key);
    if (ok)
        Checkpoint();
    return ok;
}

bool SettingsDatabase::EraseAll()
{
    if (Refused("delete", "every key"))
        return false;
    const bool ok = Step(_eraseAll, "delete", "every key");
    if (ok)
        Checkpoint();
    return ok;
}

std::optional<SettingValue> SettingsDatabase::ReadStored(const std::string& key)
{
    if (!_select)
        return std::nullopt;
    std::optional<SettingValue> value;
    sqlite3_bind_text(_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(_select) == SQLITE_ROW) {
        if (sqlite3_column_type(_select, 0) == SQLITE_INTEGER) {
            value = static_cast<int64_t>(sqlite3_column_int64(_select, 0));
        } else if (sqlite3_column_type(_select, 1) != SQLITE_NULL) {
            const unsigned char* t = sqlite3_column_text(_select, 1);
            value = std::string(t ? reinterpret_cast<const char*>(t) : "",
                                static_cast<size_t>(sqlite3_column_bytes(_select, 1)));
        }
    }
    sqlite3_reset(_select);
    sqlite3_clear_bindings(_select);
    return value;
}

bool SettingsDatabase::Backup()
{
    std::string error;
    if (CopyStore(_db, BackupFile(_file), error))
        return true;
    Log::Error("Settings: could not copy " + _file.string() + " to " + BackupFile(_file).string() + ": " + error +
               "; the previous backup is kept");
    return false;
}

std::optional<SettingValue> SettingsDatabase::ReadBackup(const fs::path& file, const std::string& key)
{
    const fs::path backup = BackupFile(file);
    if (!Exists(backup))
        return std::nullopt;
    Entries entries;
    Attempt a = TryOpen(backup, entries, Access::ReadOnly);
    if (!a.Db)
        a = TryOpen(backup, entries, Access::Immutable);
    if (!a.Db)
        return std::nullopt;
    sqlite3_close_v2(a.Db);
    auto it = entries.find(key);
    if (it == entries.end())
        return std::nullopt;
    return it->second;
}

} // namespace zk
