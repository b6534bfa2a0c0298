/*
 * Turns one pointer's press, drag and release into a stick value, which SetValue both stores and
 * passes to Input. OnPointerDown records the pointer id and the origin that OnDrag measures from.
 * OnPointerUp and OnDisable end the hold through Release, which puts the background back at the
 * position saved in Awake.
 */
#include "platform/ui/VirtualJoystick.h"

#include "platform/input/Input.h"

#include "platform/core/GameObject.h"

namespace zk {

void VirtualJoystick::Awake()
{
    if (RectTransform* bg = Background.Get()) {
        _restPosition = bg->transform().LocalPosition();
        if (HideWhenReleased)
            bg->Hidden = true;
    }
}

void VirtualJoystick::OnPointerDown(const PointerEvent& e)
{
    if (_held)
        return; // a second finger on the area does not take the stick over
    RectTransform* area = gameObject().GetComponent<RectTransform>();
    Vec2 local;
    if (!area || !area->ScreenToLocal(e.Position, local))
        return;
    _held = true;
    _pointer = e.PointerId;
    _origin = e.Position;
    SetValue(Vec2(0.0f));
    if (RectTransform* bg = Background.Get()) {
        bg->SetPivotPositionInParent(local, area->Size());
        bg->Hidden = false;
    }
    if (RectTransform* handle = Handle.Get())
        handle->SetAnchoredPosition(Vec2(0.0f));
}

void VirtualJoystick::OnDrag(const PointerEvent& e)
{
    // A Radius of zero or less has to stop here, because the offset is divided by it below.
    if (!_held || e.PointerId != _pointer || Radius <= 0.0f)
        return;
    RectTransform* area = gameObject().GetComponent<RectTransform>();
    Affine2 toLocal;
    if (!area || !area->LocalToScreen().Invert(toLocal))
        return;
    // The drag is measured on screen but Radius is in canvas units, so it is converted before the
    // two are compared.
    Vec2 offset = toLocal.ApplyVector(e.Position - _origin);
    float length = glm::length(offset);
    if (length > Radius)
        offset *= Radius / length;
    if (RectTransform* handle = Handle.Get())
        handle->SetAnchoredPosition(offset);
    Vec2 v = offset / Radius;
    // With Radius 110, an offset of (0, -55) gives (0, 0.5); one of length 8 gives about 0.073,
    // under the default DeadZone, so zero.
    SetValue(glm::length(v) < DeadZone ? Vec2(0.0f) : Vec2(v.x, -v.y));
}

void VirtualJoystick::OnPointerUp(const PointerEvent& e)
{
    if (_held && e.PointerId == _pointer)
        Release();
}

void VirtualJoystick::Release()
{
    _held = false;
    SetValue(Vec2(0.0f));
    if (RectTransform* handle = Handle.Get())
        handle->SetAnchoredPosition(Vec2(0.0f));
    if (RectTransform* bg = Background.Get()) {
        bg->transform().SetLocalPosition(_restPosition);
        if (HideWhenReleased)
            bg->Hidden = true;
    }
}

void VirtualJoystick::SetValue(Vec2 value)
{
    _value = value;
    // The stick is the player's input device on touch screens.
    Input::SetVirtualStick(value);
}

} // namespace zk
