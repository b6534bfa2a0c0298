#pragma once
// "Overview_<level>" scenes: a level's city seen from high above, with no play
// in it, for looking at the levels (and for the pictures in docs/).

#include <string>

namespace zarvok {

// Registers one overview scene per level template already registered.
void RegisterLevelOverviews();
std::string OverviewSceneName(const std::string& levelName);

} // namespace zarvok
