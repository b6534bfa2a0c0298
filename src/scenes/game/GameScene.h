#pragma once
// "GameScene": one campaign level or arena match. Its builder makes the
// scene's fixed parts (light, pools, sound, the managers and the in-level
// interface); the game manager then loads the level template "Level_<n>".

#include "platform/core/Scene.h"

#include <string>
#include <vector>

namespace zarvok {

struct LevelKinds;

// Registers "GameScene" together with the game's templates and the level
// templates; returns the problems found in the level data.
std::vector<std::string> RegisterGameScene(const LevelKinds& kinds);

void BuildGameScene(zk::Scene& scene);

} // namespace zarvok
