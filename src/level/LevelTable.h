#pragma once
// The level tables: one row per campaign level ("Level_1".."Level_60") and per
// arena map ("Level_io_1", "Level_io_2"), parsed into plain records. The level
// builder turns a row plus its generated city (CityLayout) into the level's
// object tree. See the schema comment at the top of content/levels/*.json.
//
// Broken data never throws: each problem becomes one line in Errors that
// names the level and the field ("Level_12: Citizens.MaxEnemy: ..."), and a
// row with any problem is left out of Rows, so it cannot be set up.

#include "level/LevelKinds.h"
#include "vocab/Constants.h"
#include "vocab/GameEnum.h"
#include "vocab/LevelDinoConfig.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvok {

struct CityLayout;

struct LevelRules {
    static constexpr int MaxLevel = Constants::MaxLevel;   // campaign levels 1..60
    static constexpr int ArenaMaps = 2;                    // arena maps 1..2
    static constexpr int MaxPlayer = Constants::MaxPlayer; // the player and nine rivals
    static constexpr int DefaultPercentSpawnNear = 70;
};

enum class LevelTableKind { Campaign, Arena };

struct LevelCityRow {
    uint32_t Seed = 0;
    int BlocksX = 0;
    int BlocksZ = 0;
};

struct LevelCitizensRow {
    int MaxEnemy = 0;
    int PercentSpawnNear = LevelRules::DefaultPercentSpawnNear;
    std::vector<std::string> Kinds; // citizen kinds of kinds.json, drawn with equal chance
};

struct LevelVehiclesRow {
    int Count = 0;
    std::vector<std::string> Kinds;
    float HealthScale = 1.0f; // times the kind's MaxHealth
};

struct LevelBuildingsRow {
    int HealthPerFloor = 0; // an ordinary building's MaxHealth is this times its floors
    std::vector<GameEnum::BuildingType> Landmarks; // on the city's first landmark sites, in order
    int LandmarkHealth = 0;
};

struct LevelSupportItemRow {
    GameEnum::ItemSupportType Type = GameEnum::ItemSupportType::NextLevel;
    float Value = 0.0f;
    float Time = 0.0f;
};

struct LevelSupportRow {
    std::vector<LevelSupportItemRow> Items;
    float Times[2] = {0.0f, 0.0f}; // shortest and longest return delay, seconds
};

struct LevelBonusItemRow {
    int MeatAmount = 0;
    int Count = 0;
};

struct LevelPlanesRow {
    int MaxPlane = 0;
    std::vector<std::string> Kinds;
};

struct LevelBombsRow {
    float MaxSpawn = 0.0f;
    float TimeSpawn = 0.0f;
    // Bombs actually dropped: one per whole or partial unit of MaxSpawn.
    int Drops() const;
};

struct LevelRow {
    std::string Name; // "Level_7" or "Level_io_2"
    int Number = 0;   // campaign level or arena map id
    bool IsArena = false;

    GameEnum::GameType GameType = GameEnum::GameType::KillCitizen;
    int MaxValue = 0;
    GameEnum::SkyType SkyType = GameEnum::SkyType::Day;
    LevelCityRow City;
    int MaxPlayer = 1; // the arena always has LevelRules::MaxPlayer
    std::vector<LevelDinoConfig> DinoConfigList;
    LevelCitizensRow Citizens;
    LevelVehiclesRow Vehicles;
    LevelBuildingsRow Buildings;
    LevelSupportRow SupportItems;
    std::vector<LevelBonusItemRow> BonusItems;
    LevelPlanesRow Planes;
    LevelBombsRow Bombs;
    int BonusTime = 0; // seconds on the bonus timer; bonus levels only

    int RivalCount() const { return MaxPlayer - 1; }
    int BonusItemCount() const;
    // The entry for `userId`, or null.
    const LevelDinoConfig* GetDinoInfo(int userId) const;
};

struct LevelTable {
    LevelTableKind Kind = LevelTableKind::Campaign;
    std::vector<LevelRow> Rows; // in table order; only rows without errors
    std::vector<std::string> Errors;

    bool Ok() const { return Errors.empty(); }
    const LevelRow* Find(std::string_view name) const;
    const LevelRow* FindNumber(int number) const;
    // The error lines that name this level.
    std::vector<std::string> ErrorsFor(std::string_view name) const;
};

std::string LevelName(LevelTableKind kind, int number);
// Every name a table of `kind` can hold, in number order.
std::vector<std::string> LevelSlotNames(LevelTableKind kind);

LevelTable ParseLevelTable(std::string_view text, LevelTableKind kind, const LevelKinds& kinds);
LevelTable LoadLevelTableFile(const std::string& path, LevelTableKind kind, const LevelKinds& kinds);
// The table's row `number` alone, read as ParseLevelTable reads it, without
// parsing the other rows. Where the text is not plainly shaped (or the row
// is missing or there twice) it is the whole table, whose errors say why.
LevelTable ParseLevelTableRow(std::string_view text, LevelTableKind kind, const LevelKinds& kinds, int number);

// The limits a row must meet in its generated city: enough rival spawn
// points, citizen spawn points, item points for the items, vehicle spots,
// landmark sites, plane paths where planes fly, buildings for the target.
std::vector<std::string> CheckLevelLayout(const LevelRow& row, const CityLayout& layout);

// Generates every row's city and checks it; problems are appended to
// table.Errors and the broken rows removed from table.Rows.
void CheckLevelLayouts(LevelTable& table);

} // namespace zarvok
