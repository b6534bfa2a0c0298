#pragma once
// Names of the templates the pool "Pools" holds, and the choice between the
// bloody and the bloodless bite splashes.

#include <string_view>

namespace zarvok {

class PoolConstants {
public:
    PoolConstants() = delete;

    static constexpr std::string_view Breaker = "Pool_Breaker";
    static constexpr std::string_view BuildingExplosion = "Pool_Building_Explosion";
    static constexpr std::string_view VehicleExplosion = "Pool_Vehicle_Explosion";
    static constexpr std::string_view EnemyBite = "Pool_Enemy_Bited";
    static constexpr std::string_view EnemyBiteNoBlood = "Pool_Enemy_Bited_NoBlood";
    static constexpr std::string_view EnemyBiteBig = "Pool_Enemy_Bited_Big";
    static constexpr std::string_view EnemyBiteNoBloodBig = "Pool_Enemy_Bited_NoBlood_Big";
    static constexpr std::string_view LevelUp = "Pool_LevelUp";
    static constexpr std::string_view HudText = "HudText";
    static constexpr std::string_view AtomBomb = "Item_AtomBomb";
    static constexpr std::string_view AtomBombWarning = "Item_AtomBomb_Warning";
    static constexpr std::string_view AtomExplosion = "Pool_Atom_Explosion";
    static constexpr std::string_view HoleExplosion = "Pool_Hole_Explosion";

    // The blood setting is read at every call, so a change in the settings
    // screen applies to the very next death.
    static std::string_view GetEnemyBite();
    static std::string_view GetEnemyBiteBig();
};

} // namespace zarvok
