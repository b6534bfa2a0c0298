#include "platform/ui/FollowWorldPoint.h"

#include "platform/render/MainCamera.h"
#include "platform/ui/RectTransform.h"

namespace zk {

bool FollowWorldPoint::Apply(RectTransform* rect, const Affine2& parentToScreen, Vec2 parentSize)
{
    _onScreen = false;
    Vec3 world = WorldPoint;
    if (Target.Id().Generation != 0) {
        GameObject* target = Target.Get();
        if (!target)
            return false;
        world = target->transform().Position();
    }
    auto screen = MainCamera::WorldToScreen(world + WorldOffset);
    Affine2 toParent;
    if (!screen || !rect || !parentToScreen.Invert(toParent))
        return false;
    rect->SetPivotPositionInParent(toParent.Apply(*screen) + ScreenOffset, parentSize);
    _onScreen = true;
    return true;
}

} // namespace zk
