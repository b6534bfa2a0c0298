#pragma once
// What UI components implement to receive pointer events. The event system
// sends a press to the nearest object, from the one hit upward, that has a
// live component implementing any of these; every such component of that
// object gets the events of the press (down, drags, up, and a click when the
// pointer is released over the same object).

#include "platform/core/Math.h"

namespace zk {

struct PointerEvent {
    int PointerId = 0;
    Vec2 Position{0.0f};      // window pixels
    Vec2 PressPosition{0.0f}; // where the press began
    Vec2 Delta{0.0f};         // since the last event of this pointer
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};

} // namespace zk
