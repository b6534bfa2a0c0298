/*
 * Keeps the settings in an in-memory map, backed by a database once Open has succeeded. Ordinary
 * reads come from the map; only StoredString and BackupString go to what is on disk. Each change
 * is made in the map first and then written to the database, with the outcome passing through one
 * function that counts failures and notifies a hook. Without a database the store still works, in
 * memory only, and changes report success.
 */
#include "platform/store/Settings.h"

#include "platform/store/SettingsDatabase.h"

#include <limits>
#include <map>
#include <memory>

namespace zk {

namespace {

struct Store {
    // The transparent comparison lets find take a string_view without building a std::string.
    std::map<std::string, SettingValue, std::less<>> Entries;
    std::unique_ptr<SettingsDatabase> Database;
    int WriteFailures = 0;
};

Store& TheStore()
{
    static Store store;
    return store;
}

// Passes the result of a write through, counting a failure before the hook runs, so the hook
// already sees the new total.
bool Committed(bool ok)
{
    if (ok)
        return true;
    ++TheStore().WriteFailures;
    if (Settings::OnWriteFailed)
        Settings::OnWriteFailed();
    return false;
}

// A failed write is not undone in memory: getters return the new value although the database did
// not take it.
bool Put(std::string_view key, SettingValue value)
{
    Store& s = TheStore();
    auto it = s.Entries.find(key);
    if (it == s.Entries.end())
        it = s.Entries.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    return Committed(!s.Database || s.Database->Write(it->first, it->second));
}

} // namespace

bool Settings::Open(const std::filesystem::path& dataDir)
{
    Store& s = TheStore();
    // The old database object is destroyed before the next is opened, so the two never exist
    // together, even when the same directory is reopened.
    s.Database.reset();
    s.WriteFailures = 0;
    s.Database = SettingsDatabase::Open(dataDir / FileName, s.Entries);
    return s.Database != nullptr;
}

void Settings::Close()
{
    Store& s = TheStore();
    s.Database.reset();
    s.Entries.clear();
    s.WriteFailures = 0;
}

bool Settings::IsWritable()
{
    Store& s = TheStore();
    // Without a database this is true, because changes to memory are accepted.
    return !s.Database || s.Database->Writable();
}

int Settings::WriteFailures()
{
    return TheStore().WriteFailures;
}

bool Settings::Backup()
{
    Store& s = TheStore();
    // Unlike IsWritable, this needs an open database: with none there is nothing to back up, and
    // the answer is false.
    return s.Database && s.Database->Writable() && s.Database->Backup();
}

std::optional<std::string> Settings::BackupString(std::string_view key)
{
    Store& s = TheStore();
    if (!s.Database)
        return std::nullopt;
    auto value = SettingsDatabase::ReadBackup(s.Database->File(), std::string(key));
    if (!value)
        return std::nullopt;
    // An integer under this key is reported as absent, not converted to text.
    if (const std::string* text = std::get_if<std::string>(&*value))
        return *text;
    return std::nullopt;
}

std::optional<SettingValue> Settings::GetValue(std::string_view key)
{
    Store& s = TheStore();
    auto it = s.Entries.find(key);
    if (it == s.Entries.end())
        return std::nullopt;
    return it->second;
}

// Shows what the database holds, which can differ from GetString after a failed write. An absent
// key or an integer gives an empty string.
std::string Settings::StoredString(std::string_view key)
{
    Store& s = TheStore();
    if (!s.Database)
        return GetString(key);
    auto value = s.Database->ReadStored(std::string(key));
    if (value)
        if (const std::string* text = std::get_if<std::string>(&*value))
            return *text;
    return {};
}

bool Settings::IsOpen()
{
    return TheStore().Database != nullptr;
}

std::filesystem::path Settings::File()
{
    Store& s = TheStore();
    return s.Database ? s.Database->File() : std::filesystem::path{};
}

int Settings::GetInt(std::string_view key, int defaultValue)
{
    Store& s = TheStore();
    auto it = s.Entries.find(key);
    if (it == s.Entries.end())
        return defaultValue;
    const int64_t* v = std::get_if<int64_t>(&it->second);
    if (!v)
        return defaultValue;
    // Another writer may have stored a wider number; keep the nearest int.
    if (*v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (*v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(*v);
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue)
{
    Store& s = TheStore();
    auto it = s.Entries.find(key);
    // An entry holding an integer gives the default, just like a missing key.
    if (it != s.Entries.end())
        if (const std::string* v = std::get_if<std::string>(&it->second))
            return *v;
    return std::string(defaultValue);
}

bool Settings::HasKey(std::string_view key)
{
    Store& s = TheStore();
    return s.Entries.find(key) != s.Entries.end();
}

bool Settings::SetInt(std::string_view key, int value)
{
    return Put(key, SettingValue{static_cast<int64_t>(value)});
}

bool Settings::SetString(std::string_view key, std::string_view value)
{
    return Put(key, SettingValue{std::string(value)});
}

bool Settings::DeleteKey(std::string_view key)
{
    Store& s = TheStore();
    auto it = s.Entries.find(key);
    // Deleting an absent key succeeds without touching the database, so it cannot count as a write
    // failure.
    if (it == s.Entries.end())
        return true;
    // Copied because erasing the entry destroys its key, which the database call still needs.
    std::string owned = it->first;
    s.Entries.erase(it);
    return Committed(!s.Database || s.Database->Erase(owned));
}

bool Settings::DeleteAll()
{
    Store& s = TheStore();
    s.Entries.clear();
    return Committed(!s.Database || s.Database->EraseAll());
}

} // namespace zk
