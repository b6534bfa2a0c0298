/*
 * Turns each game event into one request to the current scene's manager: a track goes to PlayMusic
 * at volumeMusic, an effect to PlaySound at the manager's volume. The manager is looked up anew on
 * every call, so no pointer outlives a scene change. The two clip tables list the same names for
 * code that loads clips.
 */
#include "common/sound/SoundUtils.h"

#include "common/sound/SoundManager.h"
#include "framework/ButtonUI.h"
#include "framework/PopupConfirm.h"

#include <array>

namespace zarvok {
namespace {

void Music(std::string_view name)
{
    if (SoundManager* m = SoundManager::Instance())
        m->PlayMusic(name, m->volumeMusic, false);
}

void Effect(std::string_view name)
{
    if (SoundManager* m = SoundManager::Instance())
        m->PlaySound(name, m->volume);
}

// A name added to Clips must also be entered here or in SoundClips to be listed for loading. The
// written size must match: one too large leaves an empty name at the end, one too small does not
// compile.
constexpr std::array<std::string_view, 3> MusicClips{SoundUtils::Clips::Menu, SoundUtils::Clips::CrowdChaos,
                                                     SoundUtils::Clips::Bonus};
constexpr std::array<std::string_view, 17> SoundClips{
    SoundUtils::Clips::Click,        SoundUtils::Clips::DinoScream,        SoundUtils::Clips::DinoEat,
    SoundUtils::Clips::Bomb,         SoundUtils::Clips::Destruction,       SoundUtils::Clips::LevelUp,
    SoundUtils::Clips::FootStep,     SoundUtils::Clips::PopupShow,         SoundUtils::Clips::BuyOrUpgrade,
    SoundUtils::Clips::SpaceShipFly, SoundUtils::Clips::DeployZarvok,      SoundUtils::Clips::AtomBombDrop,
    SoundUtils::Clips::AtomBombExplosion, SoundUtils::Clips::Win,          SoundUtils::Clips::ClaimSound,
    SoundUtils::Clips::DinoDeath,    SoundUtils::Clips::Lose};

} // namespace

void SoundUtils::Menu() { Music(Clips::Menu); }
void SoundUtils::CrowdChaos() { Music(Clips::CrowdChaos); }
void SoundUtils::Bonus() { Music(Clips::Bonus); }

void SoundUtils::Click() { Effect(Clips::Click); }
void SoundUtils::DinoScream() { Effect(Clips::DinoScream); }
void SoundUtils::DinoEat() { Effect(Clips::DinoEat); }
void SoundUtils::Bomb() { Effect(Clips::Bomb); }
void SoundUtils::Destruction() { Effect(Clips::Destruction); }
void SoundUtils::LevelUp() { Effect(Clips::LevelUp); }
// Does not go through Effect because the caller sets the loudness; the manager's own volume is not
// mixed in here.
void SoundUtils::FootStep(float volume)
{
    if (SoundManager* m = SoundManager::Instance())
        m->PlaySound(Clips::FootStep, volume);
}
void SoundUtils::PopupShow() { Effect(Clips::PopupShow); }
void SoundUtils::BuyOrUpgrade() { Effect(Clips::BuyOrUpgrade); }
void SoundUtils::SpaceShipFly() { Effect(Clips::SpaceShipFly); }
void SoundUtils::DeployZarvok() { Effect(Clips::DeployZarvok); }
void SoundUtils::AtomBombDrop() { Effect(Clips::AtomBombDrop); }
void SoundUtils::AtomBombExplosion() { Effect(Clips::AtomBombExplosion); }
void SoundUtils::Win() { Effect(Clips::Win); }
void SoundUtils::ClaimSound() { Effect(Clips::ClaimSound); }
void SoundUtils::DinoDeath() { Effect(Clips::DinoDeath); }
void SoundUtils::Lose() { Effect(Clips::Lose); }

std::span<const std::string_view> SoundUtils::MusicNames() { return MusicClips; }
std::span<const std::string_view> SoundUtils::SoundNames() { return SoundClips; }

void SoundUtils::WireFrameworkSounds()
{
    // Click and PopupShow look up the manager when they run, so the hooks can be set before a
    // scene has one.
    ButtonUI::PlayClickSound = &SoundUtils::Click;
    PopupConfirm::PlayPopupSound = &SoundUtils::PopupShow;
}

} // namespace zarvok
