#include "level/PopupRevive.h"

#include "app/AdsManager.h"
#include "app/AdsRewardID.h"
#include "city/LevelSpawnAtomBomb.h"
#include "level/GameManager.h"
#include "level/PopupHelpers.h"
#include "level/UiManager.h"
#include "platform/core/Time.h"
#include "zarvok/DinoController.h"

#include <string>

namespace zarvok {

namespace {
constexpr const char* CountdownName = "CountdownRoutine";

// A level without bombs has no spawner to pause, and must not be given one.
void PauseBombs(bool pause)
{
    if (LevelSpawnAtomBomb::Exists())
        LevelSpawnAtomBomb::Instance().Pause(pause);
}
} // namespace

void PopupRevive::Show()
{
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Show();
    _isOpen = true;
    _time = Seconds;
    ShowTime();
    popup::SetShown(NoThanks, false);
    StartRoutine(CountdownName, CountdownRoutine());
    UiManager::Instance().Visible(false);
    PauseBombs(true);
    OnShowCallback.Invoke();
}

void PopupRevive::ShowTime() { popup::SetText(TxtTime, std::to_string(_time)); }

// The seconds do not run while an advertisement covers the game (the revive
// video itself): a phone suspends the game then, and watching to the end must
// not cost the revive.
zk::Routine PopupRevive::CountdownRoutine()
{
    for (;;) {
        for (float waited = 0.0f; waited < 1.0f;) {
            co_await zk::NextFrame();
            if (!AdsManager::Exists() || !AdsManager::Instance().IsShowingAd())
                waited += zk::Time::DeltaTime();
        }
        _time -= 1;
        ShowTime();
        if (_time <= NoThanksFrom)
            popup::SetShown(NoThanks, true);
        if (_time <= 0) {
            Hide();
            co_return;
        }
    }
}

void PopupRevive::OnClickRevive()
{
    AdsManager::Instance().ShowRewardVideo(
        AdsRewardID::Revive, AdsRewardID::GrantIf(AdsRewardID::Revive, [self = zk::Ref<PopupRevive>(this)] {
            if (PopupRevive* p = self.Get())
                p->OnWatchedRevive();
        }));
}

// A reward that arrives after the offer has closed comes too late: the
// level is already lost.
void PopupRevive::OnWatchedRevive()
{
    if (!_isOpen)
        return;
    _isOpen = false;
    StopRoutine(CountdownName);
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Exit();
    if (DinoController* dino = GameManager::Instance().Dino.Get())
        dino->Revive();
    UiManager::Instance().Visible(true);
    PauseBombs(false);
}

void PopupRevive::Hide()
{
    _isOpen = false;
    StopRoutine(CountdownName);
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Exit();
    GameManager::Instance().Lose();
}

} // namespace zarvok
