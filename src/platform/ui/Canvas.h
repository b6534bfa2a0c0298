#pragma once
// Root of a UI tree, drawn over the 3D view. The canvas fills the window and
// scales its reference resolution to it: MatchWidthOrHeight 0 keeps the
// reference width, 1 the height, values between blend the two (in log space,
// so that 0.5 treats a window twice as wide and half as tall as the reference
// as unscaled). Expand, the default, scales by the smaller of the two
// ratios instead, so the whole reference area always fits: a wider window
// gains canvas width, a squarer one gains height, and widgets anchored to
// the edges and the centre never crowd each other.
//
// Children anchored to a point of the canvas (a corner, an edge's middle)
// are placed inside the screen's safe area (Screen::SafeArea) unless
// KeepSafeArea is off; children stretched along an axis still span the whole
// screen along it (backgrounds reach under a notch), and their own
// point-anchored children keep out of the part of the notch they cover.
//
// Canvases draw in SortOrder (ties by creation); within one, children draw
// after their parent in sibling order. A canvas under another one is part of
// it unless OverrideSorting is set, in which case it draws in its own
// SortOrder but keeps its place in the parent's layout.

#include "platform/ui/UiElement.h"
#include "platform/core/Math.h"

namespace zk {

class Canvas final : public UiElement {
public:
    UiKind Kind() const override { return UiKind::Canvas; }

    enum class ScaleMode { Expand, MatchWidthOrHeight };

    Vec2 ReferenceResolution{1920.0f, 1080.0f};
    ScaleMode Mode = ScaleMode::Expand;
    float MatchWidthOrHeight = 0.5f;
    bool KeepSafeArea = true;
    int SortOrder = 0;
    bool OverrideSorting = false;

    static float ScaleFor(Vec2 screen, Vec2 reference, float match);
    static float ExpandScaleFor(Vec2 screen, Vec2 reference);
    float ScaleFactor(Vec2 screen) const
    {
        return Mode == ScaleMode::Expand ? ExpandScaleFor(screen, ReferenceResolution)
                                         : ScaleFor(screen, ReferenceResolution, MatchWidthOrHeight);
    }

protected:
    void Awake() override;
};

} // namespace zk
