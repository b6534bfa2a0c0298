#include "zarvok/DinoScreamUI.h"

#include "platform/tween/Tweens.h"

namespace zarvok {

void DinoScreamUI::Show()
{
    zk::Image* scream = Scream.Get();
    if (!scream)
        return;
    // A scream during a flash starts it afresh; the older fade must not hide the new one.
    zk::Tweens::Kill(*scream);
    scream->gameObject().SetActive(true);
    scream->Color = zk::Vec4(1.0f);
    scream->SetOpacity(1.0f);
    zk::Ref<zk::Image> ref = scream;
    zk::Tweens::Fade(*scream, 0.0f, FadeSeconds).OnComplete([ref] {
        if (zk::Image* s = ref.Get())
            s->gameObject().SetActive(false);
    });
}

} // namespace zarvok
