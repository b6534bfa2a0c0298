/*
 * Turns anchors, pivot, size and margins into a rectangle's stored fields, and answers screen
 * queries from the last layout. The setters write the fields and the Transform's local position at
 * once, while ScreenToLocal and ScreenRect read the matrix and size given to SetLayout, so a
 * change shows there only after the next layout.
 */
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
    // Unequal margins move the centred pivot by half their difference: left 10 and right 30 make
    // the width 40 less than the parent's and shift it by -10.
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
    // Under rotation any corner can be the extreme one, so all four take part.
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

void RectTransform::AnchorSpan(Vec2 anchorMin, Vec2 anchorMax, Vec2 parentSize, Vec4 safe, Vec2& spanMin,
                               Vec2& spanMax)
{
    const Vec2 lo(safe.x, safe.y), hi(safe.z, safe.w);
    for (int axis = 0; axis < 2; ++axis) {
        float from = 0.0f, length = parentSize[axis];
        // A parent narrower than its insets has no safe span: use all of it.
        if (anchorMin[axis] == anchorMax[axis] && parentSize[axis] - lo[axis] - hi[axis] > 0.0f) {
            from = lo[axis];
            length = parentSize[axis] - lo[axis] - hi[axis];
        }
        // With a parent 1000 wide, insets 50 and 30 and both anchors at 0.5, length is 920 and the
        // anchor falls at 50 + 460 = 510.
        spanMin[axis] = from + anchorMin[axis] * length;
        spanMax[axis] = from + anchorMax[axis] * length;
    }
}

void RectTransform::SetPivotPositionInParent(Vec2 point, Vec2 parentSize)
{
    Vec2 anchorMin, anchorMax;
    AnchorSpan(AnchorMin, AnchorMax, parentSize, _parentSafe, anchorMin, anchorMax);
    Vec2 reference = anchorMin + (anchorMax - anchorMin) * Pivot;
    SetAnchoredPosition(point - reference);
}

} // namespace zk
