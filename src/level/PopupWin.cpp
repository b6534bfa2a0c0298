/*
 * Show settles everything the screen needs in one pass: it picks the reward or the equipped-zarvok
 * panel, totals and pays the meat, raises the reached level, then requests an advertisement and
 * raises the event. The buttons work from what it stored: claiming uses _dinoNext and tripling
 * uses _totalMeat, so Show must have run before them. The remaining buttons choose the scene to
 * load, and the next-level one also moves the current level on.
 */
#include "level/PopupWin.h"

#include "platform/text/Strings.h"

#include "app/AdsManager.h"
#include "app/AdsRewardID.h"
#include "app/GameAnalytic.h"
#include "common/sound/SoundManager.h"
#include "common/sound/SoundUtils.h"
#include "data/DinoModels.h"
#include "data/GameModels.h"
#include "data/QuestManager.h"
#include "level/LevelUtils.h"
#include "level/PopupHelpers.h"
#include "level/UiManager.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"

#include <algorithm>
#include <limits>
#include <string>

namespace zarvok {

void PopupWin::Show()
{
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Show();
    SoundUtils::Win();

    // Both panels start hidden because the branch below turns on just one; a panel left visible by
    // the layout would otherwise show beside it.
    popup::SetShown(PanelZarvokReward, false);
    popup::SetShown(PanelZarvokPlay, false);
    const int32_t level = GameSave::GetCurrentLevel();
    _dinoNext = DinoModels::GetDinoNextLevel();
    if (_dinoNext)
        ShowDinoNext(level);
    else
        ShowDinoPlay();

    // Added in 64 bits, since a huge level reward plus the eaten total could overflow int32. With
    // 120 eaten and a reward of 500, 620 is paid now, and tripling later pays 1240 more and shows
    // 1860.
    const int64_t total = int64_t{popup::PlayerTotalEnemy()} + LevelUtils::GetMeatReward();
    _totalMeat = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    popup::SetTextKey(TxtTitle, "win.title", zk::TextArgs(level));
    popup::SetText(TxtMeat, std::to_string(_totalMeat));

    GameModels::SetMeat(_totalMeat);
    GameModels::RaiseMaxLevelAfterWin(level);

    UiManager::Instance().Visible(false);
    QuestManager::Instance().UpdateTotalQuest();
    GameAnalytic::PlayLevelWin();
    if (!_isWatchAds)
        AdsManager::Instance().ShowInter();
    OnShowCallback.Invoke();
}

// Needs _dinoNext to be set, as it is dereferenced unchecked; Show calls this just in that case.
void PopupWin::ShowDinoNext(int32_t level)
{
    const DinoConfig& next = *_dinoNext;
    popup::SetShown(PanelZarvokReward, true);
    popup::SetShown(ButtonClaim, false);
    popup::SetShown(PanelProgress, false);
    for (const auto& reward : DinoList)
        if (DinoReward* d = reward.Get())
            d->SetActive(d->Id == next.Id);
    popup::SetTextKey(TxtLevelReward, "win.level_reward", zk::TextArgs(level, next.LevelUnlock));
    // The casts keep the fraction that integer division would drop: level 3 of 5 fills 0.6. Level
    // 7 of 5 would give 1.4 and is held at 1, the same case in which the claim button replaces the
    // progress panel.
    if (zk::Image* bar = BarReward.Get())
        bar->SetFillAmount(std::min(static_cast<float>(level) / static_cast<float>(next.LevelUnlock), 1.0f));
    if (level < next.LevelUnlock)
        popup::SetShown(PanelProgress, true);
    else
        popup::SetShown(ButtonClaim, true);
}

void PopupWin::ShowDinoPlay()
{
    popup::SetShown(PanelZarvokPlay, true);
    const int32_t equipped = DinoModels::GetData().DinoEquipId;
    popup::ShowOnly(DinoPlayList, equipped);
}

bool PopupWin::IsShown() const
{
    const ::zarvok::PopupBase* p = PopupBase.Get();
    return p && p->IsShow();
}

void PopupWin::OnClickClaim()
{
    // Without a zarvok to unlock there is nothing to claim, and _dinoNext->Id below would read
    // through null.
    if (!_dinoNext)
        return;
    popup::SetShown(Unlocked, true);
    popup::SetShown(ButtonClaim, false);
    DinoModels::Buy(_dinoNext->Id);
    SoundUtils::ClaimSound();
}

void PopupWin::OnClickX3()
{
    AdsManager::Instance().ShowRewardVideo(
        AdsRewardID::WinX3, AdsRewardID::GrantIf(AdsRewardID::WinX3, [self = zk::Ref<PopupWin>(this)] {
            if (PopupWin* p = self.Get())
                p->OnWatchedX3();
        }));
}

// Once per screen: a late second callback must not pay again.
void PopupWin::OnWatchedX3()
{
    if (_isWatchAds)
        return;
    popup::PayTripleMeat(_totalMeat, ButtonX3, TxtMeat, EffectMeat);
    _isWatchAds = true;
}

void PopupWin::OnClickMenu() { zk::SceneManager::LoadScene(Constants::MenuScene); }

void PopupWin::OnClickReplay()
{
    // Set before the load so that the menu scene can find it when it starts.
    GameSave::BackType = GameEnum::BackMenuType::Upgrade;
    zk::SceneManager::LoadScene(Constants::MenuScene);
}

void PopupWin::OnClickNext()
{
    // Widened before adding 1, so a current level at the int32 maximum cannot overflow. The cast
    // back further down is reached after the MaxLevel check has passed.
    const int64_t next = int64_t{GameSave::GetCurrentLevel()} + 1;
    if (next > Constants::MaxLevel) {
        zk::SceneManager::LoadScene(Constants::MenuScene);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->StopAllMusic();
    GameSave::SetCurrentLevel(static_cast<int>(next));
    zk::SceneManager::LoadScene(Constants::LoadingScene);
}

} // namespace zarvok
