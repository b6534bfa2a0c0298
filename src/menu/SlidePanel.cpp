#include "menu/SlidePanel.h"

#include "platform/tween/Tweens.h"

namespace zarvok::slide_panel {

void SlideIn(zk::GameObject& panel, const zk::AnimationCurve& curve)
{
    panel.SetActive(true);
    zk::Transform& t = panel.transform();
    zk::Tweens::Kill(t);
    t.SetLocalPosition(zk::Vec3(0.0f, HiddenY, 0.0f));
    // Real time: the developer panel stops the game clock while it is open.
    zk::Tween tween = zk::Tweens::LocalMoveY(t, ShownY, Seconds);
    tween.SetUnscaled(true);
    if (!curve.Empty())
        tween.SetEase(curve);
}

} // namespace zarvok::slide_panel
