#include "platform/ui/RectTransform.h"

namespace zk {

Vec2 RectTransform::AnchoredPosition() const { return Vec2(transform().LocalPosition()); }

void RectTransform::SetAnchoredPosition(Vec2 p)
{
    Vec3 local = transform().LocalPosition();
    transform().SetLocalPosition(Vec3(p, local.z));
}

void RectTransform::Stretch(Vec2 minMargin, Vec2 maxMargin)
{
    AnchorMin = Vec2(0.0f);
    AnchorMax = Vec2(1.0f);
    Pivot = Vec2(0.5f);
    SizeDelta = -(minMargin + maxMargin);
    SetAnchoredPosition((minMargin - maxMargin) * 0.5f);
}

void RectTransform::Place(Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position)
{
    AnchorMin = AnchorMax = anchor;
    Pivot = pivot;
    SizeDelta = size;
    SetAnchoredPosition(position);
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const
{
    Affine2 inv;
    if (!_toScreen.Invert(inv))
        return false;
    local = inv.Apply(screen);
    return true;
}

UiRect RectTransform::ScreenRect() const
{
    Vec2 a = _toScreen.Apply({0.0f, 0.0f}), b = _toScreen.Apply({_size.x, 0.0f});
    Vec2 c = _toScreen.Apply(_size), d = _toScreen.Apply({0.0f, _size.y});
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

void RectTransform::SetPivotPositionInParent(Vec2 point, Vec2 parentSize)
{
    Vec2 anchorMin = AnchorMin * parentSize;
    Vec2 anchorMax = AnchorMax * parentSize;
    Vec2 reference = anchorMin + (anchorMax - anchorMin) * Pivot;
    SetAnchoredPosition(point - reference);
}

} // namespace zk
