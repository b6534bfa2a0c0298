/*
 * The fade and the routine that ends it start together and both ignore the game's time scale, so
 * the object is hidden just as the image becomes clear.
 */
#include "app/FadeOutScene.h"

#include "common/sound/SoundUtils.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace zarvok {

void FadeOutScene::Start()
{
    if (zk::Image* fade = Fade.Get())
        zk::Tweens::Fade(*fade, 0.0f, FadeSeconds).SetUnscaled();
    StartRoutine(Finish());
}

zk::Routine FadeOutScene::Finish()
{
    co_await zk::WaitRealtime(FadeSeconds);
    gameObject().SetActive(false);
    SoundUtils::DinoScream();
}

} // namespace zarvok
