/*
 * Moves the reward day on, shows the ladder, and retires the menu's button for it. Start runs
 * AdvanceDay before Check, since the advance may change what IsMaxDay answers. Show hands each row
 * to the slot at the same index, so Slots must follow the order of LoginRewardList.
 */
#include "menu/PopupLoginReward.h"

#include "common/sound/SoundUtils.h"
#include "data/DinoModels.h"
#include "data/LoginRewardModels.h"
#include "data/TimerUtils.h"
#include "menu/LoginRewardSlot.h"
#include "platform/core/Scene.h"
#include "vocab/Constants.h"

namespace zarvok {

void PopupLoginReward::Start()
{
    AdvanceDay();
    Check();
}

void PopupLoginReward::AdvanceDay()
{
    // NotifyLoginUI may ask before Start does; the flag keeps the second call from reaching
    // DailyGift.
    if (_advanced)
        return;
    _advanced = true;
    TimerUtils::DailyGift(Constants::LoginRewardKey, [](const std::string& key) {
        if (key == Constants::LoginRewardKey)
            LoginRewardModels::NextDay();
    });
}

void PopupLoginReward::Check()
{
    if (!DinoModels::IsUnlockAll() && !LoginRewardModels::IsMaxDay())
        return;
    // The button is found by name in the scene, and a scene without one is left as it is.
    if (zk::GameObject* button = gameObject().scene().Find(ButtonLoginName))
        button->SetActive(false);
}

void PopupLoginReward::Show()
{
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Show();
    SoundUtils::PopupShow();
    const auto& rows = LoginRewardModels::LoginRewardList();
    for (size_t i = 0; i < rows.size() && i < Slots.size(); ++i)
        if (LoginRewardSlot* slot = Slots[i].Get())
            slot->Config(rows[i]);
}

void PopupLoginReward::Hide()
{
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Hide();
}

bool PopupLoginReward::IsShown() const
{
    const ::zarvok::PopupBase* popup = PopupBase.Get();
    return popup && popup->IsShow();
}

} // namespace zarvok
