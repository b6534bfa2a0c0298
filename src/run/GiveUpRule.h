#pragma once
// When a career's player gives up a campaign attempt that cannot end: it
// has run longer than the player's patience (the bot stuck on a wall, a
// target out of its reach), or it is a hunt with fewer rivals alive than
// kills still needed. Rivals eaten by rivals never come back, so waiting
// on such a hunt cannot help.

namespace zarvok::give_up {

enum class Reason { None, TooLong, HuntOutOfReach };

// Why the attempt in play should be given up after `seconds`, with
// `patience` seconds allowed (0: never given up).
Reason Why(double seconds, double patience);
// The level in play is a hunt whose rivals alive are fewer than the kills
// it still needs. Read from the level's objective counter and its rivals.
bool HuntOutOfReach();
const char* Describe(Reason reason);

} // namespace zarvok::give_up
