#pragma once
// Root of a UI tree, drawn over the 3D view. The canvas fills the window and
// scales its reference resolution to it: MatchWidthOrHeight 0 keeps the
// reference width, 1 the height, values between blend the two (in log space,
// so that 0.5 treats a window twice as wide and half as tall as the reference
// as unscaled).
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

    Vec2 ReferenceResolution{1920.0f, 1080.0f};
    float MatchWidthOrHeight = 0.5f;
    int SortOrder = 0;
    bool OverrideSorting = false;

    static float ScaleFor(Vec2 screen, Vec2 reference, float match);
    float ScaleFactor(Vec2 screen) const { return ScaleFor(screen, ReferenceResolution, MatchWidthOrHeight); }

protected:
    void Awake() override;
};

} // namespace zk
