#pragma once
// Keeps a UI object over a point of the 3D world (name plates, health bars,
// markers): each time the UI lays out, after the camera of the frame is
// known, its pivot moves to where the point shows on screen. It hides while
// the point is behind the camera or its target object is gone.

#include "platform/core/GameObject.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiMath.h"

namespace zk {

class RectTransform;

class FollowWorldPoint final : public UiElement {
public:
    UiKind Kind() const override { return UiKind::WorldFollower; }

    // Followed object; when never set, WorldPoint is followed instead.
    Ref<GameObject> Target;
    Vec3 WorldPoint{0.0f};
    Vec3 WorldOffset{0.0f};
    // Added on screen after projection, canvas units (y down).
    Vec2 ScreenOffset{0.0f};

    bool OnScreen() const { return _onScreen; }

    // UI system: places the object, through its own `rect`, in its parent
    // (given in window pixels); false when it must not be drawn this frame.
    bool Apply(RectTransform* rect, const Affine2& parentToScreen, Vec2 parentSize);

private:
    bool _onScreen = false;
};

} // namespace zk
