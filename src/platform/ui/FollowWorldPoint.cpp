/*
 * Moves a UI rectangle over a world point at each layout. Apply chooses the world position,
 * ScreenPoint projects it to window pixels or slides it to the edge of the allowed area, and Apply
 * converts the result back into the parent's space. The two state flags are cleared by Apply, set
 * by ScreenPoint and then read by ShowLooks, so this order matters.
 */
#include "platform/ui/FollowWorldPoint.h"

#include "platform/render/MainCamera.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace zk {

bool FollowWorldPoint::ScreenPoint(Vec3 world, Vec2 areaMin, Vec2 areaMax, Vec2& out)
{
    if (!ClampToEdge) {
        auto screen = MainCamera::WorldToScreen(world);
        if (!screen)
            return false;
        out = *screen;
        _onScreen = true;
        return true;
    }
    const Vec2 size = MainCamera::ScreenSize();
    // The area the marker keeps to: the parent's rectangle, EdgeMargin in.
    const Vec2 lo = areaMin + Vec2(EdgeMargin), hi = glm::max(areaMax - Vec2(EdgeMargin), lo + Vec2(1.0f));
    // Where the margins use up a small area, `hi` still lies a pixel past `lo`, which keeps the
    // half extents positive.
    const Vec2 centre = (lo + hi) * 0.5f;
    const Vec4 clip = MainCamera::ViewProjection() * Vec4(world, 1.0f);
    // Direction from the centre in window pixels (y down). Behind the camera
    // the projection mirrors, so the direction is turned back.
    Vec2 dir;
    bool inView = false;
    if (clip.w > 1e-6f) {
        const Vec2 ndc(clip.x / clip.w, clip.y / clip.w);
        const Vec2 p((ndc.x * 0.5f + 0.5f) * size.x, (1.0f - (ndc.y * 0.5f + 0.5f)) * size.y);
        inView = p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
        if (inView) {
            out = p;
            _onScreen = true;
            return true;
        }
        dir = p - centre;
    } else {
        // In front of the camera this would be (clip.x, -clip.y), as clip y points up; behind it
        // both signs flip.
        dir = Vec2(-clip.x, clip.y);
    }
    if (std::abs(dir.x) < 1e-6f && std::abs(dir.y) < 1e-6f)
        dir = Vec2(0.0f, 1.0f); // straight behind: towards the bottom
    const Vec2 half = (hi - lo) * 0.5f;
    // The nearer border limits the ray: half (900, 480) and dir (1800, 240) give min(0.5, 2), so
    // the marker lands at centre + (900, 120). An axis with almost no direction sets no limit.
    const float t = std::min(std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f,
                             std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f);
    out = centre + dir * t;
    _atEdge = true;
    _edgeAngle = glm::degrees(std::atan2(dir.y, dir.x));
    return true;
}

void FollowWorldPoint::ShowLooks()
{
    if (RectTransform* on = OnScreenLook.Get())
        on->Hidden = !_onScreen;
    if (RectTransform* off = OffScreenLook.Get())
        off->Hidden = !_atEdge;
    if (_atEdge)
        if (GameObject* arrow = EdgeArrow.Get())
            arrow->transform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, _edgeAngle));
}

bool FollowWorldPoint::Apply(RectTransform* rect, const Affine2& parentToScreen, Vec2 parentSize, Vec4 parentSafe)
{
    _onScreen = false;
    _atEdge = false;
    Vec3 world = WorldPoint;
    // A target that was set but has since gone hides the object instead of falling back to
    // WorldPoint.
    if (Target.Id().Generation != 0) {
        GameObject* target = Target.Get();
        if (!target)
            return false;
        world = target->transform().Position();
    }
    Vec2 screen;
    Affine2 toParent;
    const Vec2 a = parentToScreen.Apply(Vec2(parentSafe.x, parentSafe.y)),
               b = parentToScreen.Apply(parentSize - Vec2(parentSafe.z, parentSafe.w));
    if (!ScreenPoint(world + WorldOffset, glm::min(a, b), glm::max(a, b), screen) || !rect ||
        !parentToScreen.Invert(toParent)) {
        // ScreenPoint may have set a flag before the missing rectangle or failed inversion was
        // noticed.
        _onScreen = _atEdge = false;
        return false;
    }
    // ScreenOffset is left out at the edge, where it could push the marker out of its margin.
    rect->SetPivotPositionInParent(toParent.Apply(screen) + (_atEdge ? Vec2(0.0f) : ScreenOffset), parentSize);
    if (ClampToEdge)
        ShowLooks();
    return true;
}

} // namespace zk
