/*
 * Pointer events start a scale motion through MoveTo, and Update advances it each frame until the
 * time is up.
 */
#include "framework/ButtonUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"

namespace zarvok {

void ButtonUI::Awake()
{
    _rect = gameObject().GetComponent<zk::RectTransform>();
    // Taken once, so a scale that other code sets later is lost at the next release or disable.
    _currentScale = transform().LocalScale();
}

void ButtonUI::OnPointerDown(const zk::PointerEvent&)
{
    if (!NoSound && PlayClickSound)
        PlayClickSound();
    MoveTo(Scale, PressSeconds, false);
}

void ButtonUI::OnPointerUp(const zk::PointerEvent&) { MoveTo(_currentScale, ReleaseSeconds, true); }

void ButtonUI::MoveTo(zk::Vec3 target, float seconds, bool spring)
{
    // Starting from the current scale avoids a jump when a release interrupts the press.
    _from = transform().LocalScale();
    _to = target;
    _elapsed = 0.0f;
    _duration = seconds;
    _spring = spring;
    _moving = true;
    // Without a duration, Update takes t as 1 and sets the target within this call.
    if (seconds <= 0.0f)
        Update();
}

void ButtonUI::Update()
{
    if (!_moving)
        return;
    _elapsed += zk::Time::UnscaledDeltaTime();
    const float t = _duration > 0.0f ? _elapsed / _duration : 1.0f;
    if (t >= 1.0f) {
        transform().SetLocalScale(_to);
        _moving = false;
        return;
    }
    // Down quickly; back up with a little overshoot, as a spring would.
    const float k = zk::EaseValue(_spring ? zk::Ease::OutBack : zk::Ease::OutQuad, t);
    // A third of the way from 1 to 0.9, OutQuad gives 5/9, so the scale is about 0.944.
    transform().SetLocalScale(_from + (_to - _from) * k);
}

// A button hidden while held comes back at its resting size.
void ButtonUI::OnDisable()
{
    // Otherwise Update would resume the old motion once the button is enabled again.
    _moving = false;
    transform().SetLocalScale(_currentScale);
}

} // namespace zarvok
