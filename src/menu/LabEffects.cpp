/*
 * Gives the shared feedback for lab purchases and upgrades; neither function keeps state, and a
 * missing camera, sound manager or particle system is skipped without holding up the rest.
 */
#include "menu/LabEffects.h"

#include "common/sound/SoundManager.h"
#include "common/sound/SoundUtils.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace zarvok::lab_effects {

void Celebrate()
{
    if (zk::Camera* camera = zk::FindObjectOfType<zk::Camera>()) {
        zk::CameraShakeOptions shake;
        shake.Magnitude = 1.0f;
        shake.Roughness = 5.0f;
        shake.FadeInSeconds = 0.3f;
        shake.FadeOutSeconds = 0.3f;
        zk::Tweens::CameraShake(camera->transform(), shake);
    }
    SoundUtils::DinoScream();
    SoundUtils::BuyOrUpgrade();
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayVibration();
}

void Play(const zk::Ref<zk::ParticleSystem>& particle)
{
    if (zk::ParticleSystem* p = particle.Get()) {
        // The effect's object may be inactive, so it is switched on before it plays.
        p->gameObject().SetActive(true);
        p->Play();
    }
}

} // namespace zarvok::lab_effects
