#include "level/LevelRegistry.h"

#include "level/LevelHooks.h"
#include "vocab/GameSave.h"

namespace zarvok {

namespace {
std::vector<std::shared_ptr<const LevelTable>>& Tables()
{
    static std::vector<std::shared_ptr<const LevelTable>> tables;
    return tables;
}
} // namespace

void LevelRegistry::Clear() { Tables().clear(); }

void LevelRegistry::Add(std::shared_ptr<const LevelTable> table) { Tables().push_back(std::move(table)); }

const LevelRow* LevelRegistry::Find(std::string_view name)
{
    for (auto& t : Tables())
        if (const LevelRow* r = t->Find(name))
            return r;
    return nullptr;
}

std::vector<std::string> LevelRegistry::Names()
{
    std::vector<std::string> names;
    for (auto& t : Tables())
        for (const LevelRow& r : t->Rows)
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
