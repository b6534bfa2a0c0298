#include "platform/store/SettingsDatabase.h"

#include "platform/core/Log.h"
#include "platform/datetime/Clock.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <system_error>

namespace zk {

namespace {

namespace fs = std::filesystem;

using Entries = std::map<std::string, SettingValue, std::less<>>;

struct Attempt {
    sqlite3* Db = nullptr;
    std::string Error;
    // The file is there but is not a store we can read: it is moved aside.
    bool Unreadable = false;
};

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

Attempt TryOpen(const fs::path& file, Entries& entries)
{
    Attempt a;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        a.Error = Describe(db, rc);
        a.Unreadable = IsDamage(rc);
        sqlite3_close_v2(db);
        return a;
    }
    sqlite3_busy_timeout(db, 2000);
    // Everything is read and checked before anything is written, so a file
    // that turns out not to be ours is moved aside exactly as it was found.
    bool hasTable = HasTable(db, a);
    if (a.Error.empty() && hasTable)
        ReadRows(db, entries, a);
    if (a.Error.empty())
        QuickCheck(db, a);
    // synchronous=FULL: a purchase that was reported saved survives a power cut.
    // Writes are rare (one per change of progress), so the fsync is affordable.
    if (a.Error.empty() && Exec(db, "PRAGMA journal_mode=WAL", a) && Exec(db, "PRAGMA synchronous=FULL", a))
        Exec(db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, ival INTEGER, tval TEXT)", a);
    if (!a.Error.empty()) {
        sqlite3_close_v2(db);
        return a;
    }
    a.Db = db;
    return a;
}

bool Exists(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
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

} // namespace

SettingsDatabase::SettingsDatabase(sqlite3* db, fs::path file) : _db(db), _file(std::move(file)) {}

SettingsDatabase::~SettingsDatabase()
{
    for (sqlite3_stmt* s : {_putInt, _putText, _erase, _eraseAll})
        sqlite3_finalize(s);
    sqlite3_close_v2(_db);
}

std::unique_ptr<SettingsDatabase> SettingsDatabase::Open(const fs::path& file, Entries& entries)
{
    entries.clear();
    Attempt first = TryOpen(file, entries);
    if (first.Db) {
        std::unique_ptr<SettingsDatabase> store(new SettingsDatabase(first.Db, file));
        return store->Prepare() ? std::move(store) : nullptr;
    }
    if (!first.Unreadable) {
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
    std::string note = salvaged.empty() ? "" : "; carried over the " + std::to_string(salvaged.size()) +
                                                   " entries that could still be read";
    Log::Error("Settings: " + file.string() + " is not a readable settings store (" + first.Error + "); moved it to " +
               aside.string() + " and started a new store" + note);

    Attempt fresh = TryOpen(file, entries);
    if (!fresh.Db) {
        Log::Error("Settings: cannot create " + file.string() + ": " + fresh.Error +
                   "; settings are kept in memory for this run");
        entries = std::move(salvaged);
        return nullptr;
    }
    std::unique_ptr<SettingsDatabase> store(new SettingsDatabase(fresh.Db, file));
    if (!store->Prepare()) {
        entries = std::move(salvaged);
        return nullptr;
    }
    sqlite3_exec(store->_db, "BEGIN", nullptr, nullptr, nullptr);
    for (auto& [key, value] : salvaged)
        store->Write(key, value);
    sqlite3_exec(store->_db, "COMMIT", nullptr, nullptr, nullptr);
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
    };
    for (auto& s : statements) {
        int rc = sqlite3_prepare_v2(_db, s.Sql, -1, s.Target, nullptr);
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

bool SettingsDatabase::Write(const std::string& key, const SettingValue& value)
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

bool SettingsDatabase::Erase(const std::string& key)
{
    sqlite3_bind_text(_erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(_erase, "delete", key);
}

bool SettingsDatabase::EraseAll()
{
    return Step(_eraseAll, "delete", "every key");
}

} // namespace zk
