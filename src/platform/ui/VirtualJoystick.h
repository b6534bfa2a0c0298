#pragma once
// On-screen floating joystick for touch (and mouse). The object it sits on is
// the touch area (give it a raycast-target Image, transparent if need be).
// A press inside the area moves Background (a child of the area) under the
// finger; dragging moves Handle (a child of Background, anchored at its
// centre) up to Radius canvas units away. Value() is the direction, each axis
// -1..1 with x to the right and y UP (away from the player), 0 when released.

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace zk {

class VirtualJoystick final : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Ref<RectTransform> Background;
    Ref<RectTransform> Handle;
    float Radius = 110.0f;
    // Deflections under this fraction of Radius read as 0.
    float DeadZone = 0.08f;
    bool HideWhenReleased = true;

    Vec2 Value() const { return _value; }
    bool IsHeld() const { return _held; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

protected:
    void Awake() override;
    void OnDisable() override { Release(); }

private:
    void SetValue(Vec2 value);
    void Release();

    bool _held = false;
    int _pointer = 0;
    Vec2 _origin{0.0f};
    Vec2 _value{0.0f};
    Vec3 _restPosition{0.0f};
};

} // namespace zk
