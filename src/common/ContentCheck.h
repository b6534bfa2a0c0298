#pragma once
// Checks at start that the game's content is all there: the data files of
// the source tree and what the build makes from them (the synthesised clips,
// the baked navmeshes). A game without them still runs, but silent and with
// a city that cannot walk, so the player is told in one line what is missing
// and which build step makes it.

#include <string>

namespace zarvok {

// Empty when everything is there; else one line naming the first missing
// piece, where it was looked for and how to make it.
std::string MissingContent();

} // namespace zarvok
