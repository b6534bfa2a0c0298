#pragma once
// The vocabulary the level tables are written in. Values match the game's
// shared enumerations (same names, same numbers), so a row converts with a
// plain cast; until those land here the table code keeps its own copy.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zarvok::leveldata {

enum class GameType : int32_t { KillCitizen = 0, KillRival = 1, LevelUp = 2, DestroyBuilding = 3, FleeBomb = 4, Bonus = 5 };
enum class SkyType : int32_t { Day = 0, Night = 1 };
enum class EnemyAnimatorType : int32_t { Baked = 0, Rigged = 1, None = 2 };
enum class ItemSupportType : int32_t { NextLevel = 0, Power = 1, Speed = 2, Immortal = 3 };
enum class BuildingType : int32_t {
    None = 0, Stadium = 1, Eiffel = 2, Liberty = 3, BurjAlArab = 4, BurjKhalifa = 5,
    BigBen = 6, Kremlin = 7, Taipei = 8, Pisa = 9, StoneHenge = 10
};

constexpr int LandmarkCount = 10;

// Name <-> value, by the exact enumerator name ("KillCitizen", "Night"...).
std::optional<GameType> ParseGameType(std::string_view name);
std::optional<SkyType> ParseSkyType(std::string_view name);
std::optional<EnemyAnimatorType> ParseEnemyAnimatorType(std::string_view name);
std::optional<ItemSupportType> ParseItemSupportType(std::string_view name);
std::optional<BuildingType> ParseBuildingType(std::string_view name);

std::string_view Name(GameType v);
std::string_view Name(SkyType v);
std::string_view Name(EnemyAnimatorType v);
std::string_view Name(ItemSupportType v);
std::string_view Name(BuildingType v);

// The accepted names of each enumeration, for error messages.
std::string_view GameTypeNames();
std::string_view SkyTypeNames();
std::string_view EnemyAnimatorTypeNames();
std::string_view ItemSupportTypeNames();
std::string_view BuildingTypeNames();

} // namespace zarvok::leveldata
