#pragma once
// One entry point per game event, each playing its fixed clip through the
// scene's sound manager (nothing when the scene has none). The game plays
// sound only through these.

#include <span>
#include <string_view>

namespace zarvok {

class SoundUtils {
public:
    SoundUtils() = delete;

    struct Clips {
        static constexpr std::string_view Menu = "mfx_menu";
        static constexpr std::string_view CrowdChaos = "mfx_crowd_chaos";
        static constexpr std::string_view Bonus = "mfx_bonus";
        static constexpr std::string_view Click = "sfx_click";
        static constexpr std::string_view DinoScream = "sfx_dinosaur";
        static constexpr std::string_view DinoEat = "sfx_eat";
        static constexpr std::string_view Bomb = "sfx_bomb";
        static constexpr std::string_view Destruction = "sfx_destruction";
        static constexpr std::string_view LevelUp = "sfx_level_up";
        static constexpr std::string_view FootStep = "sfx_footstep";
        static constexpr std::string_view PopupShow = "sfx_popup";
        static constexpr std::string_view BuyOrUpgrade = "sfx_buy_upgrade";
        static constexpr std::string_view SpaceShipFly = "sfx_spaceship_fly";
        static constexpr std::string_view DeployZarvok = "sfx_deploy";
        static constexpr std::string_view AtomBombDrop = "sfx_bomb_drop";
        static constexpr std::string_view AtomBombExplosion = "sfx_bomb_explosion";
        static constexpr std::string_view Win = "sfx_win";
        static constexpr std::string_view ClaimSound = "sfx_claim";
        static constexpr std::string_view DinoDeath = "sfx_dino_death";
        static constexpr std::string_view Lose = "sfx_lose";
    };

    // Music.
    static void Menu();
    static void CrowdChaos();
    static void Bonus();

    // Sound effects.
    static void Click();
    static void DinoScream();
    static void DinoEat();
    static void Bomb();
    static void Destruction();
    static void LevelUp();
    static void FootStep(float volume);
    static void PopupShow();
    static void BuyOrUpgrade();
    static void SpaceShipFly();
    static void DeployZarvok();
    static void AtomBombDrop();
    static void AtomBombExplosion();
    static void Win();
    static void ClaimSound();
    static void DinoDeath();
    static void Lose();

    // Every clip named above, music and effects apart.
    static std::span<const std::string_view> MusicNames();
    static std::span<const std::string_view> SoundNames();

    // Points the framework's button click and popup sounds at Click and PopupShow.
    static void WireFrameworkSounds();
};

} // namespace zarvok
