#pragma once
// Opacity and interactivity for an object and everything under it: popups
// and screens fade as a whole through this, and can be made unclickable.

#include "platform/core/Fadeable.h"
#include "platform/ui/UiElement.h"

#include <algorithm>

namespace zk {

class UiGroup final : public UiElement, public IFadeable {
public:
    UiKind Kind() const override { return UiKind::Group; }

    float Opacity() const override { return _opacity; }
    void SetOpacity(float opacity) override { _opacity = std::clamp(opacity, 0.0f, 1.0f); }
    // False: buttons under it ignore clicks (they still block what is behind).
    bool Interactable = true;
    // False: pointer events pass through it and its children.
    bool BlocksRaycasts = true;

private:
    float _opacity = 1.0f;
};

// Clips the drawing and hit tests of its children to its own rectangle
// (screen-aligned bounds: scrolling lists, bars).
class RectMask final : public UiElement {
public:
    UiKind Kind() const override { return UiKind::Mask; }
};

} // namespace zk
