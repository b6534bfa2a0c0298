#pragma once
// Mends a loaded record so that the game can always play on from it, and
// never takes from the player what it holds: counters below 0 are lifted to
// 0, a record that holds progress counts as set up (the first-run defaults
// would reset the name and raise the reached level again), and a set-up
// player owns zarvok 0 and has one of their own zarvoks equipped.

#include "data/TavConfig.h"

namespace zarvok {

class RecordRepair {
public:
    RecordRepair() = delete;

    // Anything the player earned: meat, levels past the first, arena
    // results, a name of their own, zarvoks or upgrades beyond the first,
    // login days, quest progress.
    static bool HoldsProgress(const TavConfig& record);
    // Repairs `record` in place (its sub-records must be present); one log
    // line says what was mended. True when anything changed.
    static bool Repair(TavConfig& record);
};

} // namespace zarvok
