#pragma once
// Base of what a UI object shows (images, labels). A Graphic draws in its
// object's rectangle; its colour's alpha, its own opacity and the opacities
// of the UiGroups above it multiply. Graphics with RaycastTarget set are what
// pointer events hit.

#include "platform/core/Fadeable.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiMesh.h"

#include <algorithm>

namespace zk {

class Graphic : public UiElement, public IFadeable {
public:
    UiKind Kind() const override { return UiKind::Graphic; }

    Vec4 Color{1.0f};
    bool RaycastTarget = true;

    float Opacity() const override { return _opacity; }
    void SetOpacity(float opacity) override { _opacity = std::clamp(opacity, 0.0f, 1.0f); }

    // Appends the graphic's shapes for a rectangle of `size` canvas units,
    // local space with the origin at its top-left corner.
    virtual void Populate(UiMesh& mesh, Vec2 size) = 0;

private:
    float _opacity = 1.0f;
};

} // namespace zk
