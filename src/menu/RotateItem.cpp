/*
 * Spins the object from a routine started on enable; the routine keeps ticking while stopped and
 * merely skips the turn, so Play and Stop only flip a flag.
 */
#include "menu/RotateItem.h"

namespace zarvok {

void RotateItem::Awake()
{
    MonoBase::Awake();
    rotation = trans->LocalEulerAngles();
}

void RotateItem::Start()
{
    _isPlay = true;
    rotation = trans->LocalEulerAngles();
}

void RotateItem::OnEnable()
{
    _isPlay = true;
    StartRoutine("UpdateRotate", UpdateRotate());
}

void RotateItem::Play(zk::Quat angle)
{
    _isPlay = true;
    trans->SetLocalRotation(angle);
    // The routine turns this cached copy, so without the refresh its next tick would snap back to
    // the old angles.
    rotation = trans->LocalEulerAngles();
}

zk::Routine RotateItem::UpdateRotate()
{
    co_await zk::Wait(StepSeconds);
    while (true) {
        if (_isPlay) {
            rotation[static_cast<int>(axis)] -= speed;
            trans->SetLocalEulerAngles(rotation);
        }
        co_await zk::Wait(StepSeconds);
    }
}

} // namespace zarvok
