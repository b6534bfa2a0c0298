/*
 * Translates between enumerators and their names through one constant table per enumeration. The
 * public Parse and Name functions only choose a table; the templates Parse and NameOf do the
 * searching, so both directions agree by using the same entries. Unknown input is not an error
 * here: an unknown name gives nullopt and an unlisted value gives "?". The returned views point at
 * string literals and stay valid for the whole run.
 */
#include "vocab/GameEnumNames.h"

#include <array>
#include <utility>

namespace zarvok::leveldata {
namespace {

// N must equal the number of entries. Too many do not compile, but too few leave zeroed pairs with
// an empty name, which Parse would match against an empty string.
template <class E, size_t N>
using Names = std::array<std::pair<E, std::string_view>, N>;

constexpr Names<GameType, 6> GameTypes{{{GameType::KillCitizen, "KillCitizen"},
                                        {GameType::KillRival, "KillRival"},
                                        {GameType::LevelUp, "LevelUp"},
                                        {GameType::DestroyBuilding, "DestroyBuilding"},
                                        {GameType::FleeBomb, "FleeBomb"},
                                        {GameType::Bonus, "Bonus"}}};
constexpr Names<SkyType, 2> SkyTypes{{{SkyType::Day, "Day"}, {SkyType::Night, "Night"}}};
constexpr Names<EnemyAnimatorType, 3> AnimatorTypes{
    {{EnemyAnimatorType::Baked, "Baked"}, {EnemyAnimatorType::Rigged, "Rigged"}, {EnemyAnimatorType::None, "None"}}};
constexpr Names<ItemSupportType, 4> SupportTypes{{{ItemSupportType::NextLevel, "NextLevel"},
                                                  {ItemSupportType::Power, "Power"},
                                                  {ItemSupportType::Speed, "Speed"},
                                                  {ItemSupportType::Immortal, "Immortal"}}};
// Eleven entries: the ten of LandmarkCount and None.
constexpr Names<BuildingType, 11> BuildingTypes{{{BuildingType::None, "None"},
                                                 {BuildingType::Stadium, "Stadium"},
                                                 {BuildingType::Eiffel, "Eiffel"},
                                                 {BuildingType::Liberty, "Liberty"},
                                                 {BuildingType::BurjAlArab, "BurjAlArab"},
                                                 {BuildingType::BurjKhalifa, "BurjKhalifa"},
                                                 {BuildingType::BigBen, "BigBen"},
                                                 {BuildingType::Kremlin, "Kremlin"},
                                                 {BuildingType::Taipei, "Taipei"},
                                                 {BuildingType::Pisa, "Pisa"},
                                                 {BuildingType::StoneHenge, "StoneHenge"}}};

// The comparison is exact and case-sensitive: "Night" gives SkyType::Night, while "night" gives
// nullopt. The scan is linear, which is enough for tables of at most eleven entries.
template <class E, size_t N>
std::optional<E> Parse(const Names<E, N>& names, std::string_view name)
{
    for (auto& [v, n] : names)
        if (n == name)
            return v;
    return std::nullopt;
}

template <class E, size_t N>
std::string_view NameOf(const Names<E, N>& names, E value)
{
    for (auto& [v, n] : names)
        if (v == value)
            return n;
    // Reached only by a value outside the table, such as an integer cast to the enumeration. "?"
    // does not parse back.
    return "?";
}

} // namespace

std::optional<GameType> ParseGameType(std::string_view name) { return Parse(GameTypes, name); }
std::optional<SkyType> ParseSkyType(std::string_view name) { return Parse(SkyTypes, name); }
std::optional<EnemyAnimatorType> ParseEnemyAnimatorType(std::string_view name) { return Parse(AnimatorTypes, name); }
std::optional<ItemSupportType> ParseItemSupportType(std::string_view name) { return Parse(SupportTypes, name); }
// "None" is an accepted name and yields BuildingType::None, so callers must tell it apart from
// nullopt, which means the name is unknown. The same holds for EnemyAnimatorType.
std::optional<BuildingType> ParseBuildingType(std::string_view name) { return Parse(BuildingTypes, name); }

// The overloads are chosen by the argument's enumeration type, so a plain integer does not
// compile.
std::string_view Name(GameType v) { return NameOf(GameTypes, v); }
std::string_view Name(SkyType v) { return NameOf(SkyTypes, v); }
std::string_view Name(EnemyAnimatorType v) { return NameOf(AnimatorTypes, v); }
std::string_view Name(ItemSupportType v) { return NameOf(SupportTypes, v); }
std::string_view Name(BuildingType v) { return NameOf(BuildingTypes, v); }

// These lists are written by hand and not derived from the tables. A new enumerator has to be
// added in both places, or error messages will leave out a name that parses.
std::string_view GameTypeNames() { return "KillCitizen, KillRival, LevelUp, DestroyBuilding, FleeBomb, Bonus"; }
std::string_view SkyTypeNames() { return "Day, Night"; }
std::string_view EnemyAnimatorTypeNames() { return "Baked, Rigged, None"; }
std::string_view ItemSupportTypeNames() { return "NextLevel, Power, Speed, Immortal"; }
std::string_view BuildingTypeNames()
{
    return "None, Stadium, Eiffel, Liberty, BurjAlArab, BurjKhalifa, BigBen, Kremlin, Taipei, Pisa, StoneHenge";
}

} // namespace zarvok::leveldata
