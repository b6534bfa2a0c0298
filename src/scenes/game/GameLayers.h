#pragma once
// Physics layers of the game scene. The bite looks for prey on the citizen,
// plane and zarvok layers; buildings and vehicles meet the zarvok's trigger;
// the atom bomb's blast reaches everything on the ground.

#include <cstdint>

namespace zarvok {

struct GameLayers {
    static constexpr int Default = 0;
    static constexpr int Ground = 1;
    static constexpr int Building = 2;
    static constexpr int Vehicle = 3;
    static constexpr int Citizen = 4;
    static constexpr int Zarvok = 5;
    static constexpr int Item = 6;
    static constexpr int Plane = 7;
    static constexpr int Debris = 8;

    static constexpr uint32_t BiteMask = (1u << Citizen) | (1u << Plane) | (1u << Zarvok);
    // What an atom bomb's blast reaches.
    static constexpr uint32_t BlastMask = (1u << Building) | (1u << Vehicle) | (1u << Citizen) | (1u << Zarvok);
};

} // namespace zarvok
