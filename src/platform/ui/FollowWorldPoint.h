#pragma once
// Keeps a UI object over a point of the 3D world (name plates, health bars,
// markers): each time the UI lays out, after the camera of the frame is
// known, its pivot moves to where the point shows on screen. It hides while
// the point is behind the camera or its target object is gone.
//
// As a screen-edge indicator (ClampToEdge), a point outside its parent's
// rectangle (usually the screen less the room its HUD takes; behind the
// camera included) is shown instead at that rectangle's edge, EdgeMargin
// pixels in, on the line from the rectangle's centre towards the point; the
// on-screen and off-screen looks (two child rectangles) are switched and the
// off-screen arrow turned to point outwards.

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

    bool ClampToEdge = false;
    // Window pixels kept between the marker and the parent's edge.
    float EdgeMargin = 60.0f;
    // Shown while the point is in view / at the edge (either may be empty).
    Ref<RectTransform> OnScreenLook;
    Ref<RectTransform> OffScreenLook;
    // Turned about z so that its +x side points towards the point (may be empty).
    Ref<GameObject> EdgeArrow;

    // Placed over the point in view.
    bool OnScreen() const { return _onScreen; }
    // Placed at the screen's edge (ClampToEdge only).
    bool AtEdge() const { return _atEdge; }
    // Direction from the area's centre to the point at the last layout, in
    // degrees from the +x axis of the screen (y down).
    float EdgeAngle() const { return _edgeAngle; }

    // UI system: places the object, through its own `rect`, in its parent
    // (given in window pixels); false when it must not be drawn this frame.
    // A marker clamped to the edge keeps inside the parent's safe area
    // (`parentSafe`: left, top, right, bottom insets in the parent's units).
    bool Apply(RectTransform* rect, const Affine2& parentToScreen, Vec2 parentSize, Vec4 parentSafe = Vec4(0.0f));

private:
    // The window point to show at; false when nothing is to be shown.
    // `areaMin`, `areaMax`: the parent's rectangle in window pixels.
    bool ScreenPoint(Vec3 world, Vec2 areaMin, Vec2 areaMax, Vec2& out);
    void ShowLooks();

    bool _onScreen = false;
    bool _atEdge = false;
    float _edgeAngle = 0.0f;
};

} // namespace zk
