#include "Clips.h"

namespace soundsynth {

const std::vector<ClipRecipe>& AllClips()
{
    static const std::vector<ClipRecipe> clips = {
        {"mfx_menu", true, MakeMenuMusic},
        {"mfx_crowd_chaos", true, MakeCrowdChaosMusic},
        {"mfx_bonus", true, MakeBonusMusic},
        {"sfx_click", false, MakeClick},
        {"sfx_dinosaur", false, MakeRoar},
        {"sfx_eat", false, MakeEat},
        {"sfx_bomb", false, MakeBomb},
        {"sfx_destruction", false, MakeDestruction},
        {"sfx_level_up", false, MakeLevelUp},
        {"sfx_footstep", false, MakeFootstep},
        {"sfx_popup", false, MakePopup},
        {"sfx_buy_upgrade", false, MakeBuyUpgrade},
        {"sfx_spaceship_fly", false, MakeSpaceshipFly},
        {"sfx_deploy", false, MakeDeploy},
        {"sfx_bomb_drop", false, MakeBombDrop},
        {"sfx_bomb_explosion", false, MakeBombExplosion},
        {"sfx_win", false, MakeWin},
        {"sfx_claim", false, MakeClaim},
        {"sfx_dino_death", false, MakeDinoDeath},
        {"sfx_lose", false, MakeLose},
    };
    return clips;
}

const ClipRecipe* FindClip(std::string_view name)
{
    for (auto& c : AllClips())
        if (c.Name == name)
            return &c;
    return nullptr;
}

} // namespace soundsynth
