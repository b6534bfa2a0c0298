/*
 * Opening the screen reads the eaten total once into _totalMeat, shows it and pays it straight
 * away, before an advertisement is requested. The triple button later works from that stored
 * amount, so the second payment matches what was shown. _isWatchAds links the two steps: it blocks
 * a repeated triple and skips the interstitial if the screen opens again.
 */
#include "level/PopupLose.h"

#include "platform/text/Strings.h"

#include "app/AdsManager.h"
#include "app/AdsRewardID.h"
#include "app/GameAnalytic.h"
#include "common/sound/SoundUtils.h"
#include "data/GameModels.h"
#include "data/QuestManager.h"
#include "level/PopupHelpers.h"
#include "level/UiManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"

#include <string>

namespace zarvok {

void PopupLose::Show()
{
    zk::Log::Info("Level lost");
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Show();
    _shown = true;
    SoundUtils::Lose();

    _totalMeat = popup::PlayerTotalEnemy();
    popup::SetTextKey(TxtTitle, "lose.title", zk::TextArgs(GameSave::GetCurrentLevel()));
    popup::SetText(TxtMeat, std::to_string(_totalMeat));

    GameModels::SetMeat(_totalMeat);
    UiManager::Instance().Visible(false);
    QuestManager::Instance().UpdateTotalQuest();
    GameAnalytic::PlayLevelLose();
    if (!_isWatchAds)
        AdsManager::Instance().ShowInter();
    OnShowCallback.Invoke();
}

bool PopupLose::IsShown() const
{
    // The layout's own state wins when there is one; _shown is the fallback and stays true once
    // the screen has opened.
    const ::zarvok::PopupBase* p = PopupBase.Get();
    return p ? p->IsShow() : _shown;
}

void PopupLose::OnClickX3()
{
    AdsManager::Instance().ShowRewardVideo(
        AdsRewardID::LoseX3, AdsRewardID::GrantIf(AdsRewardID::LoseX3, [self = zk::Ref<PopupLose>(this)] {
            // The advertisement may end after this screen is gone, so the reference is checked
            // again when the callback runs.
            if (PopupLose* p = self.Get())
                p->OnWatchedX3();
        }));
}

// Once per screen: a late second callback must not pay again.
void PopupLose::OnWatchedX3()
{
    if (_isWatchAds)
        return;
    popup::PayTripleMeat(_totalMeat, ButtonX3, TxtMeat, EffectMeat);
    _isWatchAds = true;
}

void PopupLose::OnClickReplay() { zk::SceneManager::LoadScene(Constants::LoadingScene); }

void PopupLose::OnClickMenu() { zk::SceneManager::LoadScene(Constants::MenuScene); }

} // namespace zarvok
