/*
 * Walks the children once with a running offset y; skipped children take up no room and leave no
 * gap.
 */
#include "platform/ui/VerticalStack.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace zk {

void VerticalStack::Arrange()
{
    float y = PaddingTop;
    for (Transform* child : transform().Children()) {
        GameObject& go = child->gameObject();
        if (!go.ActiveSelf())
            continue;
        RectTransform* rect = go.GetComponent<RectTransform>();
        if (!rect)
            continue;
        rect->AnchorMin = rect->AnchorMax = Vec2(0.5f, 0.0f);
        rect->Pivot = Vec2(0.5f, 0.0f);
        child->SetLocalPosition(Vec3(0.0f, y, 0.0f));
        // With PaddingTop 10, Spacing 5 and a first height of 40, the second child lands at y 55.
        y += rect->SizeDelta.y + Spacing;
    }
}

} // namespace zk
