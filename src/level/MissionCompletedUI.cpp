/*
 * Runs the won-level banner on two clocks that start together in Show: a tween grows the panel and
 * then plays the effects, while a routine hides the panel and opens the win screen. The effects
 * hang on the panel's tween, so without a panel they don't play, yet the win screen still opens.
 */
#include "level/MissionCompletedUI.h"

#include "platform/text/Strings.h"

#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/MissionText.h"
#include "level/PopupWin.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace zarvok {

void MissionCompletedUI::Show()
{
    zk::Log::Info("Mission completed");
    if (zk::GameObject* panel = Panel.Get()) {
        panel->SetActive(true);
        panel->transform().SetLocalScale(Vec3(0.0f));
        auto tween = zk::Tweens::LocalScale(panel->transform(), 1.0f, GrowTime).SetDelay(GrowDelay);
        if (!Curve.Empty())
            tween.SetEase(Curve);
        // Growth ends 2.0 + 0.5 = 2.5 s after Show; the banner may be gone by then, so the
        // callback tests its Ref.
        tween.OnComplete([self = zk::Ref<MissionCompletedUI>(this)] {
            if (!self)
                return;
            for (const auto& e : self->EffectList)
                if (zk::ParticleSystem* p = e.Get()) {
                    p->gameObject().SetActive(true);
                    p->Play();
                }
        });
    }
    if (zk::Label* txt = TxtMission.Get()) {
        const GameManager& gm = GameManager::Instance();
        if (const LevelManager* level = gm.CurrentLevel.Get(); level && level->LevelGameType)
            txt->SetTextKey(MissionTextKey(level->LevelGameType->GameType), zk::TextArgs(level->LevelGameType->MaxValue));
    }
    // Started on the banner itself, which stays active while its panel shows.
    StartRoutine("ShowRoutine", ShowRoutine());
    OnShowCallback.Invoke();
}

zk::Routine MissionCompletedUI::ShowRoutine()
{
    // Counted from Show, so the panel stays at full size for about 4.5 - 2.5 = 2 s.
    co_await zk::Wait(ShowTime);
    if (zk::GameObject* panel = Panel.Get())
        panel->SetActive(false);
    if (PopupWin::Exists())
        PopupWin::Instance().Show();
}

} // namespace zarvok
