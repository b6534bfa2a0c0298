/*
 * Draws one day of the ladder from LoginRewardModels and pays it out on a press. Config keeps the
 * row in _c, and OnClickClaim works from that copy. The claim is recorded before the reward is
 * handed over, and the slot and the menu's dot are refreshed afterwards so that both see it.
 */
#include "menu/LoginRewardSlot.h"

#include "data/DinoModels.h"
#include "framework/UiRefs.h"
#include "menu/NotifyLoginUI.h"
#include "menu/PanelMeatUI.h"
#include "menu/PopupLoginReward.h"
#include "menu/PopupReward.h"
#include "menu/ZarvokUI.h"

#include <string>

namespace zarvok {

using ui_refs::SetShown;

void LoginRewardSlot::Config(const LoginRewardConfig& c)
{
    _c = c;
    SetShown(ButtonClaim, false);
    SetShown(TickIcon, false);
    ui_refs::SetText(TxtDay, " " + std::to_string(c.Day));
    ui_refs::SetText(TxtValue, std::to_string(c.Value));
    // With the reward day at 3 and day 1 claimed, day 1 gets the tick, days 2 and 3 the button,
    // and day 4 neither.
    if (LoginRewardModels::IsClaim(c.Day))
        SetShown(TickIcon, true);
    else if (LoginRewardModels::GetData().Day >= c.Day)
        SetShown(ButtonClaim, true);
}

void LoginRewardSlot::OnClickClaim()
{
    // Only an offered claim pays: a second press on a slot that already
    // took its day (before it was laid out again) must not pay twice.
    if (_c.Day <= 0 || LoginRewardModels::IsClaim(_c.Day) || LoginRewardModels::GetData().Day < _c.Day)
        return;
    LoginRewardModels::Claim(_c.Day);
    if (_c.RewardType == GameEnum::RewardType::Dino) {
        // Value is a zarvok's id here and an amount of meat in the other branch.
        DinoModels::Buy(_c.Value);
        if (ZarvokUI::Exists())
            ZarvokUI::Instance().ShowCurrentDino();
        PopupReward::Instance().Show(GameEnum::RewardType::Dino, _c.Value);
    } else {
        PanelMeatUI::Instance().UpdateMeat(_c.Value);
        PopupReward::Instance().Show(GameEnum::RewardType::Meat, _c.Value);
    }
    Config(_c);
    PopupLoginReward::Instance().Hide();
    NotifyLoginUI::Instance().Check();
}

} // namespace zarvok
