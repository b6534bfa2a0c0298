#pragma once
// Pays out an arena match once, whichever result screen gets there first:
// the meat eaten, the quests' counts, one more match played and the eaten
// total to the arena kills, and one more win for a first place.

namespace zarvok {

struct ArenaCredit {
    ArenaCredit() = delete;

    // False (nothing paid) when this match was already credited.
    static bool Credit(bool firstPlace);
    // The match of the game scene in play was credited.
    static bool IsCredited();
};

} // namespace zarvok
