#pragma once
// The level tables name the game's enumerations by their enumerator names
// ("KillCitizen", "Night"...): reading and writing those names.

#include "vocab/GameEnum.h"

#include <optional>
#include <string_view>

namespace zarvok::leveldata {

using GameType = GameEnum::GameType;
using SkyType = GameEnum::SkyType;
using EnemyAnimatorType = GameEnum::EnemyAnimatorType;
using ItemSupportType = GameEnum::ItemSupportType;
using BuildingType = GameEnum::BuildingType;

// Landmarks: every BuildingType but None.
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
