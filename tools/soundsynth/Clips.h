#pragma once
// Every clip the game plays, by the name the game asks for.

#include "Synth.h"

#include <string_view>
#include <vector>

namespace soundsynth {

struct ClipRecipe {
    std::string_view Name;
    bool Music; // a seamless loop
    Buffer (*Make)();
};

const std::vector<ClipRecipe>& AllClips();
const ClipRecipe* FindClip(std::string_view name);

// Effects (Effects.cpp)
Buffer MakeClick();
Buffer MakeFootstep();
Buffer MakeRoar();
Buffer MakeEat();
Buffer MakeBomb();
Buffer MakeDestruction();
Buffer MakeLevelUp();
Buffer MakePopup();
Buffer MakeBuyUpgrade();
Buffer MakeSpaceshipFly();
Buffer MakeDeploy();
Buffer MakeBombDrop();
Buffer MakeBombExplosion();
Buffer MakeWin();
Buffer MakeClaim();
Buffer MakeDinoDeath();
Buffer MakeLose();

// Music loops (Music.cpp)
Buffer MakeMenuMusic();
Buffer MakeCrowdChaosMusic();
Buffer MakeBonusMusic();

} // namespace soundsynth
