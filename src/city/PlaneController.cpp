/*
 * Moves a plane through its pooled life. OnEnable resets what the last fall changed, Fly starts an
 * endless tween along the path, and Death hands the plane from the tween to physics and orders the
 * next one. Update then watches the falling body's height until Crash sets off the explosion and
 * returns the object to the pool.
 */
#include "city/PlaneController.h"

#include "city/LevelSpawnPlane.h"
#include "common/effects/HudText.h"
#include "common/PoolConstants.h"
#include "common/PoolUtils.h"
#include "common/sound/SoundUtils.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace zarvok {

void PlaneController::OnEnable()
{
    // Looked up once and kept, as the same object is enabled again for each reuse.
    if (!_rigid)
        _rigid = gameObject().GetComponent<zk::RigidBody>();
    if (!_capsule)
        _capsule = gameObject().GetComponent<zk::CapsuleCollider>();
    if (zk::RigidBody* body = _rigid.Get()) {
        // While flying, the tween alone moves the plane; Death switches this back to physics.
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
    if (zk::CapsuleCollider* capsule = _capsule.Get())
        capsule->SetEnabled(true);
    _isDeath = false;
    for (const zk::Ref<zk::GameObject>& smoke : SmokeList)
        if (zk::GameObject* s = smoke.Get())
            s->SetActive(false);
    // Takes back the tilt left over from the last fall.
    if (zk::GameObject* body = FullBody.Get())
        body->transform().SetLocalRotation(zk::IdentityQuat());
}

void PlaneController::Fly(std::span<const Vec3> paths)
{
    // GetRandomPath may give an empty path; the plane then stays where it was spawned, with no
    // tween.
    if (paths.empty())
        return;
    trans->SetPosition(paths.front());
    // The city's loops end where they start; flown as a closed curve they
    // have no kink at the start point.
    _loop.assign(paths.begin(), paths.end());
    // Points A, B, C, A become the closed loop A, B, C. More than 2 points are required, so that
    // removing the last leaves at least 2.
    const bool closed = _loop.size() > 2 && glm::distance(_loop.front(), _loop.back()) < 1e-3f;
    if (closed)
        _loop.pop_back();
    zk::PathOptions options;
    options.Closed = closed;
    options.Resolution = 10;
    zk::Tween tween = zk::Tweens::Path(*trans, _loop, TimeEndPath, options)
                          .SetEase(zk::Ease::Linear)
                          .SetLoops(-1, zk::LoopType::Restart);
    // Measured over the given points, not _loop, so the closing stretch counts too. Straight lines
    // stand in for the curve: 300 units in 30 seconds give a speed of 10.
    float length = 0.0f;
    for (size_t i = 1; i < paths.size(); ++i)
        length += glm::distance(paths[i - 1], paths[i]);
    _speed = TimeEndPath > 0.0f ? length / TimeEndPath : 0.0f;
    (void)tween;
}

void PlaneController::Death()
{
    if (_isDeath)
        return;
    _isDeath = true;
    // The path tween must end before physics takes over, or it would go on setting the position
    // during the fall.
    zk::Tweens::Kill(*trans);
    if (zk::RigidBody* body = _rigid.Get()) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
        // It keeps its heading as it falls.
        body->SetVelocity(trans->Forward() * _speed);
    }
    if (zk::CapsuleCollider* capsule = _capsule.Get())
        capsule->SetEnabled(false);
    for (const zk::Ref<zk::GameObject>& smoke : SmokeList)
        if (zk::GameObject* s = smoke.Get())
            s->SetActive(true);
    if (zk::GameObject* body = FullBody.Get())
        zk::Tweens::LocalRotate(body->transform(), Vec3(0.0f, 0.0f, TiltDegrees), TiltSeconds);
    const Vec3 at = trans->Position();
    PoolUtils::Spawn(PoolConstants::VehicleExplosion, at, zk::IdentityQuat());
    HudText::Show(at, "+" + std::to_string(Count), HudText::Magenta, CountTextSize, CountTextFade);
    if (LevelSpawnPlane::Exists())
        LevelSpawnPlane::Instance().SpawnWithTime(NextPlaneSeconds);
}

void PlaneController::Update()
{
    if (!_isDeath)
        return;
    const zk::GameObject* body = FullBody.Get();
    // Falls back to the plane's own height when it has no visible body, so the fall still ends.
    const float height = body ? body->transform().Position().y : trans->Position().y;
    if (height <= CrashHeight)
        Crash();
}

// The wreck harms nothing.
void PlaneController::Crash()
{
    const Vec3 at = trans->Position();
    // Uses the plane's ground position but a fixed height, because the plane's origin may be above
    // or below the ground at this moment.
    PoolUtils::Spawn(PoolConstants::AtomExplosion, Vec3(at.x, WreckHeight, at.z), zk::IdentityQuat());
    SoundUtils::AtomBombExplosion();
    PoolUtils::Despawn(gameObject());
}

} // namespace zarvok
