/*
 * Ties clip names to the functions that synthesize them and turns a chosen entry into finished
 * audio. A caller takes a recipe from the full list or looks one up by name, then passes it to
 * MakeClip. No sound is computed until that last step.
 */
#include "Clips.h"

namespace soundsynth {

const std::vector<ClipRecipe>& AllClips()
{
    // Built on the first call and kept until the program exits, so references and FindClip
    // pointers into it stay valid.
    static const std::vector<ClipRecipe> clips = {
        {"mfx_menu", ClipKind::Music, MakeMenuMusic},
        {"mfx_crowd_chaos", ClipKind::Music, MakeCrowdChaosMusic},
        {"mfx_bonus", ClipKind::Music, MakeBonusMusic},
        {"sfx_click", ClipKind::Interface, MakeClick},
        {"sfx_dinosaur", ClipKind::Effect, MakeRoar},
        {"sfx_eat", ClipKind::Effect, MakeEat},
        {"sfx_bomb", ClipKind::Effect, MakeBomb},
        {"sfx_destruction", ClipKind::Effect, MakeDestruction},
        {"sfx_level_up", ClipKind::Effect, MakeLevelUp},
        {"sfx_footstep", ClipKind::Effect, MakeFootstep},
        {"sfx_popup", ClipKind::Interface, MakePopup},
        {"sfx_buy_upgrade", ClipKind::Interface, MakeBuyUpgrade},
        {"sfx_spaceship_fly", ClipKind::Effect, MakeSpaceshipFly},
        {"sfx_deploy", ClipKind::Interface, MakeDeploy},
        {"sfx_bomb_drop", ClipKind::Effect, MakeBombDrop},
        {"sfx_bomb_explosion", ClipKind::Effect, MakeBombExplosion},
        {"sfx_win", ClipKind::Interface, MakeWin},
        {"sfx_claim", ClipKind::Interface, MakeClaim},
        {"sfx_dino_death", ClipKind::Effect, MakeDinoDeath},
        {"sfx_lose", ClipKind::Interface, MakeLose},
    };
    return clips;
}

// Synthesizes afresh on every call, as nothing is cached.
Buffer MakeClip(const ClipRecipe& recipe) { return Master(recipe.Make(), recipe.Kind); }

// Compares names exactly, in table order, and returns nullptr for an unknown one.
const ClipRecipe* FindClip(std::string_view name)
{
    for (auto& c : AllClips())
        if (c.Name == name)
            return &c;
    return nullptr;
}

} // namespace soundsynth
