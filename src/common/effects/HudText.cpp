/*
 * Show spawns a pooled text and SetText places it, then starts the rise and the fade; the end of
 * the fade returns it to the pool. With the defaults the rise ends at 2 s and the fade runs from
 * 0.5 s to 2.5 s.
 */
#include "common/effects/HudText.h"

#include "common/PoolConstants.h"
#include "common/PoolUtils.h"
#include "platform/tween/Tweens.h"

namespace zarvok {

namespace {
constexpr float DefaultSize = 1.0f;
constexpr float DefaultFade = 2.0f;
zk::Quat FacingDown() { return zk::QuatFromEuler(Vec3(-90.0f, 0.0f, 0.0f)); }
} // namespace

void HudText::SetText(Vec3 pos, std::string_view text, Vec4 color)
{
    SetText(pos, text, color, DefaultSize, DefaultFade);
}

void HudText::SetText(Vec3 pos, std::string_view text, Vec4 color, float size, float timeFade)
{
    // Ends tweens left from an earlier use, which would compete with the new ones.
    zk::Tweens::Kill(gameObject());
    trans->SetPosition(pos);
    zk::Tweens::Move(*trans, pos + Vec3(0.0f, RiseHeight, 0.0f), timeFade);
    zk::Label* txt = TxtValue.Get();
    if (!txt) {
        // With no label there is no fade to end on, so a timed return covers the same span.
        PoolUtils::Despawn(gameObject(), timeFade + FadeDelay);
        return;
    }
    zk::Tweens::Kill(*txt);
    txt->SetText(text);
    txt->Color = color;
    txt->SetOpacity(1.0f);
    txt->transform().SetLocalScale(Vec3(size));
    // The callback holds a Ref, as the object may be gone when the fade completes.
    zk::Tweens::Fade(*txt, 0.0f, timeFade).SetDelay(FadeDelay).OnComplete([self = zk::Ref<zk::GameObject>(gameObject())] {
        if (zk::GameObject* o = self.Get())
            PoolUtils::Despawn(*o);
    });
}

HudText* HudText::Show(Vec3 pos, std::string_view text, Vec4 color)
{
    return Show(pos, text, color, DefaultSize, DefaultFade);
}

HudText* HudText::Show(Vec3 pos, std::string_view text, Vec4 color, float size, float timeFade)
{
    HudText* hud = PoolUtils::Spawn<HudText>(PoolConstants::HudText, pos, FacingDown());
    if (hud)
        hud->SetText(pos, text, color, size, timeFade);
    return hud;
}

} // namespace zarvok
