/*
 * Answers lookups of level rows by name across the registered tables, reading as little as it can.
 * A table sits in an Entry that is either whole from the start or filled by its loader on demand;
 * a lookup loads one row, while listing names loads everything. A returned row pointer relies on
 * its entry keeping the table, so it must not be used after Clear().
 */
#include "level/LevelRegistry.h"

#include "level/LevelHooks.h"
#include "vocab/GameSave.h"

#include <map>

namespace zarvok {

namespace {
struct Entry {
    LevelTableKind Kind = LevelTableKind::Campaign;
    LevelRegistry::Loader Load; // empty for a table given whole
    std::shared_ptr<const LevelTable> Whole;
    // Rows read one at a time, kept so that a row found once stays where it is.
    std::map<int, std::shared_ptr<const LevelTable>> Single;

    const LevelTable& All()
    {
        // Loaded at most once, and kept even when it has no rows. An entry with no loader yields
        // an empty table, as calling an empty std::function would throw.
        if (!Whole)
            Whole = std::make_shared<const LevelTable>(Load ? Load(0) : LevelTable{});
        return *Whole;
    }

    const LevelRow* Find(std::string_view name)
    {
        // Rows loaded singly are looked up before the whole table, so a pointer given out earlier
        // stays the answer after Names() has loaded everything.
        const int number = NumberOfName(name);
        if (auto it = Single.find(number); it != Single.end())
            return it->second->Find(name);
        if (Whole || !Load || number <= 0)
            return All().Find(name);
        auto& table = Single[number];
        // The result is stored even when it lacks the row, so a bad row is not read again on each
        // lookup.
        table = std::make_shared<const LevelTable>(Load(number));
        return table->Find(name);
    }

    // n of "Level_<n>" or "Level_io_<n>"; 0 for any other name.
    static int NumberOfName(std::string_view name)
    {
        // For "Level_12" the last non-digit is at 5 and the size is 8; 8 - 5 = 3 passes, and the
        // digits give 1, then 12. Four digits or more give 0, which keeps n far from overflow.
        const size_t digits = name.find_last_not_of("0123456789");
        if (digits == std::string_view::npos || digits + 1 >= name.size() || name.size() - digits > 4)
            return 0;
        int n = 0;
        for (char c : name.substr(digits + 1))
            n = n * 10 + (c - '0');
        return n;
    }
};

std::vector<Entry>& Tables()
{
    static std::vector<Entry> tables;
    return tables;
}

// Arena maps are "Level_io_<n>"; every other name is looked for in the campaign.
LevelTableKind KindOfName(std::string_view name)
{
    return name.rfind("Level_io_", 0) == 0 ? LevelTableKind::Arena : LevelTableKind::Campaign;
}
} // namespace

void LevelRegistry::Clear() { Tables().clear(); }

void LevelRegistry::Add(std::shared_ptr<const LevelTable> table)
{
    Entry e;
    e.Kind = table->Kind;
    e.Whole = std::move(table);
    Tables().push_back(std::move(e));
}

void LevelRegistry::AddLoader(LevelTableKind kind, Loader load)
{
    Entry e;
    e.Kind = kind;
    e.Load = std::move(load);
    Tables().push_back(std::move(e));
}

const LevelRow* LevelRegistry::Find(std::string_view name)
{
    const LevelTableKind kind = KindOfName(name);
    // Tables of one kind are tried in the order they were added, and the first that has the row
    // wins.
    for (Entry& t : Tables())
        if (t.Kind == kind)
            if (const LevelRow* r = t.Find(name))
                return r;
    return nullptr;
}

std::vector<std::string> LevelRegistry::Names()
{
    std::vector<std::string> names;
    for (Entry& t : Tables())
        for (const LevelRow& r : t.All().Rows)
            names.push_back(r.Name);
    return names;
}

std::optional<std::string> CurrentLevelName()
{
    switch (GameSave::GameMode) {
    case GameEnum::GameMode::Campaign:
        return LevelName(LevelTableKind::Campaign, GameSave::GetCurrentLevel());
    case GameEnum::GameMode::MultiPlayer:
        if (!LevelHooks::ArenaRoster)
            return std::nullopt;
        return LevelName(LevelTableKind::Arena, LevelHooks::ArenaRoster->MapId());
    }
    return std::nullopt;
}

const LevelRow* CurrentLevelRow()
{
    const std::optional<std::string> name = CurrentLevelName();
    return name ? LevelRegistry::Find(*name) : nullptr;
}

} // namespace zarvok
