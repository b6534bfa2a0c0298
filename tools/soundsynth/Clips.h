#pragma once
// Every clip the game plays, by the name the game asks for.

#include "Master.h"
#include "Synth.h"

#include <string_view>
#include <vector>

namespace soundsynth {

struct ClipRecipe {
    std::string_view Name;
    ClipKind Kind; // music is a seamless loop
    Buffer (*Make)();

    bool Music() const { return Kind == ClipKind::Music; }
};

const std::vector<ClipRecipe>& AllClips();
const ClipRecipe* FindClip(std::string_view name);
// The clip as the game gets it: the recipe's sound, mastered for its kind.
Buffer MakeClip(const ClipRecipe& recipe);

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
