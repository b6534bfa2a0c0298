/*
 * Adds the objects that scenes have in common: sound, the service components and the opening fade.
 * The three builders are independent of each other; the first two create their own root objects,
 * while the fade goes into a canvas the caller supplies.
 */
#include "scenes/SceneCommon.h"

#include "app/AdsManager.h"
#include "app/AttributionManager.h"
#include "app/CloudExecute.h"
#include "app/FadeOutScene.h"
#include "common/sound/SoundManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "scenes/UiBuild.h"

namespace zarvok {
namespace {

// Clips are added to the manager in the order of these lists.
const char* const kMusics[] = {"mfx_menu", "mfx_crowd_chaos", "mfx_bonus"};
const char* const kSounds[] = {"sfx_click",       "sfx_dinosaur",     "sfx_eat",           "sfx_bomb",
                               "sfx_destruction", "sfx_level_up",     "sfx_footstep",      "sfx_popup",
                               "sfx_buy_upgrade", "sfx_spaceship_fly", "sfx_deploy",       "sfx_bomb_drop",
                               "sfx_bomb_explosion", "sfx_win",        "sfx_claim",         "sfx_dino_death",
                               "sfx_lose"};

// The house ad units of the local ad service.
constexpr const char* kRewardedUnit = "house-rewarded";
constexpr const char* kInterstitialUnit = "house-interstitial";
constexpr const char* kBannerUnit = "house-banner";

} // namespace

void BuildSoundManager(zk::Scene& scene)
{
    auto& manager = scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    // A name without a clip is skipped, so the manager's list can be shorter than this one and
    // later clips move up a place.
    for (const char* name : kMusics)
        if (auto clip = zk::AudioClips::Get(name))
            manager.musics.push_back(clip);
    for (const char* name : kSounds)
        if (auto clip = zk::AudioClips::Get(name))
            manager.sounds.push_back(clip);
    const zk::Template* player = zk::Resources::FindTemplate("sound_pool");
    // The manager already exists at this point and stays in the scene; what is left out is the
    // pool.
    if (!player) {
        zk::Log::Error("scene: no \"sound_pool\" template; sounds stay silent");
        return;
    }
    auto& sounds = scene.CreateObject("Pool_Sound").AddComponent<zk::ObjectPool>("Pool_Sound");
    sounds.Hold(*player, 8);
}

// All three components share one object, and the ad units are filled in right after AdsManager is
// added.
void BuildServiceObjects(zk::Scene& scene)
{
    zk::GameObject& services = scene.CreateObject("Services");
    auto& ads = services.AddComponent<AdsManager>();
    ads.AdRewardId = kRewardedUnit;
    ads.AdInterId = kInterstitialUnit;
    ads.AdBannerId = kBannerUnit;
    services.AddComponent<CloudExecute>();
    services.AddComponent<AttributionManager>();
}

// Lays an opaque black image over the whole canvas and hands it to FadeOutScene, which does the
// fading.
void BuildFadeOut(zk::GameObject& canvas)
{
    zk::Image& fade = ui::Panel(canvas, "FadeOut", zk::Vec2(0.5f), zk::Vec2(0.5f), zk::Vec2(1920, 1080), zk::Vec2(0),
                                zk::Vec4(0, 0, 0, 1));
    // The placement above gives a fixed 1920 by 1080 box; stretching makes it follow the canvas at
    // other sizes.
    fade.gameObject().GetComponent<zk::RectTransform>()->Stretch();
    fade.RaycastTarget = false; // the scene is usable while it fades in
    fade.gameObject().AddComponent<FadeOutScene>().Fade = &fade;
}

} // namespace zarvok
