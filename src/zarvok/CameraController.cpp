/*
 * Registers a lookup that lets camera-facing effects find the rig, then moves the camera by
 * tweens. SetTarget wakes the rig, hands it the zarvok to follow and listens for level changes,
 * and each new level moves the camera child along its local z. CameraLose and ShakeCamera act on
 * that child alone, so the rig's own follow is not touched by them.
 */
#include "zarvok/CameraController.h"

#include "common/effects/CameraFacing.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "zarvok/DinoProfile.h"

namespace zarvok {

namespace {
// Never makes a camera controller: a scene without one has nothing to face.
zk::Ref<zk::GameObject> FindRig()
{
    if (!CameraController::Exists())
        return {};
    if (TopDownCamera* rig = CameraController::Instance().TopDownCamera.Get())
        return &rig->gameObject();
    return {};
}

// Set before any scene exists, so floating texts and health bars find the rig.
[[maybe_unused]] const bool FacingSet = (CameraFacing::FindRig = &FindRig, true);
} // namespace

void CameraController::SetTarget(zk::Transform& target)
{
    ::zarvok::TopDownCamera* rig = TopDownCamera.Get();
    if (!rig) {
        zk::Log::Warning("CameraController: no camera rig to follow the zarvok with");
        return;
    }
    rig->gameObject().SetActive(true);
    rig->SetTarget(target);
    zk::Transform& rigTransform = rig->transform();
    const Vec3 p = rigTransform.Position();
    // Only x jumps to the zarvok; height and depth stay as the rig had them.
    rigTransform.SetPosition(Vec3(target.Position().x, p.y, p.z));

    DinoProfile* profile = target.gameObject().GetComponent<DinoProfile>();
    if (!profile)
        return;
    // The camera pulls back as the zarvok grows.
    profile->OnLevelCallback.AddListener(*this, [this](int32_t level) {
        // The goal is worked out from the level alone, so level 5 asks for -0.8 * 5 = -4.0 and a
        // jump over several levels needs no catching up.
        if (zk::GameObject* cam = PlayerCamera.Get())
            zk::Tweens::LocalMoveZ(cam->transform(), PullBackPerLevel * static_cast<float>(level), PullBackSeconds);
    });
}

void CameraController::CameraLose()
{
    if (zk::GameObject* cam = PlayerCamera.Get())
        zk::Tweens::LocalMove(cam->transform(), LosePosition, LoseSeconds);
}

void CameraController::ShakeCamera()
{
    zk::GameObject* cam = PlayerCamera.Get();
    if (!cam)
        return;
    zk::ShakeOptions options;
    options.Vibrato = ShakeVibrato;
    options.Randomness = ShakeRandomness;
    options.FadeOut = true;
    // The shake ends half a second later, when the camera may be gone, so the callback holds a Ref
    // and asks it again.
    zk::Ref<zk::GameObject> camRef = cam;
    zk::Tweens::ShakeRotation(cam->transform(), ShakeSeconds, ShakeStrength, options).OnComplete([camRef] {
        if (zk::GameObject* c = camRef.Get())
            c->transform().SetLocalEulerAngles(Vec3(RestPitch, 0.0f, 0.0f));
    });
}

} // namespace zarvok
