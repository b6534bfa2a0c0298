#pragma once
// The rectangle of a UI object inside its parent's rectangle.
//
// Coordinates are canvas units (reference pixels, 1920x1080 on a landscape
// canvas), x right and y DOWN, as on the screen. Anchors and pivot are
// fractions of the parent's and of this rectangle: (0,0) is top-left, (1,1)
// bottom-right. The anchored position (the pivot's offset from the anchor
// point) is the object's Transform local position, and the object's local
// scale and Z rotation apply around the pivot, so tweens of local position and
// scale move and scale UI directly. Positive Z rotation turns clockwise on screen.
//
// An object under a canvas without a RectTransform fills its parent.
//
// Along an axis where both anchors are equal (a point anchor), the anchor is
// a fraction of the parent's safe span: the parent less the insets of the
// screen's safe area that reach into it (see Canvas). Along a stretched axis
// the anchors span the whole parent.

#include "platform/core/GameObject.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiMath.h"

namespace zk {

class RectTransform final : public UiElement {
public:
    UiKind Kind() const override { return UiKind::Rect; }

    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    // Size beyond the anchors' span: the size itself when both anchors are equal.
    Vec2 SizeDelta{100.0f};
    // Skips drawing and hit tests of this object and its children.
    bool Hidden = false;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Both anchors at one point of the parent (a fixed-size rectangle).
    void SetAnchor(Vec2 anchor)
    {
        AnchorMin = AnchorMax = anchor;
    }
    // Fills the parent with the given margins (left, top) and (right, bottom).
    void Stretch(Vec2 minMargin = Vec2(0.0f), Vec2 maxMargin = Vec2(0.0f));
    // Anchor, pivot, size and position in one call, the usual way to place a widget.
    void Place(Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position);

    // Results of the last layout (updated whenever the UI system lays out).
    Vec2 Size() const { return _size; }
    Vec2 ParentSize() const { return _parentSize; }
    const Affine2& LocalToScreen() const { return _toScreen; }
    // Window pixels to this rectangle's local space; false when it has no area.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    // Axis-aligned bounds in window pixels.
    UiRect ScreenRect() const;
    Vec2 ScreenCenter() const { return _toScreen.Apply(_size * 0.5f); }
    // Moves the pivot to `point` in the parent's local space (what a floating
    // joystick or a world follower needs), using the last layout's parent size.
    void SetPivotPositionInParent(Vec2 point) { SetPivotPositionInParent(point, _parentSize); }
    void SetPivotPositionInParent(Vec2 point, Vec2 parentSize);
    bool LaidOut() const { return _laidOut; }
    // The parent's safe-area insets of the last layout (left, top, right, bottom), canvas units.
    Vec4 ParentSafeInsets() const { return _parentSafe; }

    // Where the anchors fall in a parent of `parentSize` whose safe area is
    // inset by `safe` (left, top, right, bottom).
    static void AnchorSpan(Vec2 anchorMin, Vec2 anchorMax, Vec2 parentSize, Vec4 safe, Vec2& spanMin,
                           Vec2& spanMax);

    // UI system only.
    void SetLayout(const Affine2& toScreen, Vec2 size, Vec2 parentSize, Vec4 parentSafe)
    {
        _toScreen = toScreen;
        _size = size;
        _parentSize = parentSize;
        _parentSafe = parentSafe;
        _laidOut = true;
    }

private:
    Affine2 _toScreen;
    Vec2 _size{0.0f};
    Vec2 _parentSize{0.0f};
    Vec4 _parentSafe{0.0f};
    bool _laidOut = false;
};

} // namespace zk
