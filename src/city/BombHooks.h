#pragma once
// Where an atom bomb's blast reaches the zarvoks, which sit above the city:
// killing one caught in the blast, and telling the player's zarvok that it
// lived through one more explosion.

namespace zk {
class Collider;
}

namespace zarvok {

struct BombHooks {
    BombHooks() = delete;

    // Set by the zarvok's controller (zarvok/DinoController.cpp) at start-up.
    // Kills the zarvok that `collider` belongs to unless it is shielded, dead
    // or frozen; true when it died. A kill marks its profile as killed by a
    // bomb and reports a kill to the player's zarvok.
    static inline bool (*KillZarvok)(zk::Collider& collider) = nullptr;
    // Set there too: raises the player's zarvok's FleeBombCallback, if there is one.
    static inline void (*Exploded)() = nullptr;
};

} // namespace zarvok
