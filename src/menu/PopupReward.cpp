/*
 * Sets up the reward popup's widgets for one payment, either an amount of meat or a granted
 * zarvok. Both kinds share the popup, so Show sets the widgets of both each time and nothing is
 * left over from the previous reward.
 */
#include "menu/PopupReward.h"

#include "common/sound/SoundUtils.h"
#include "framework/UiRefs.h"
#include "platform/ui/Label.h"

#include <string>

namespace zarvok {

void PopupReward::Show(GameEnum::RewardType type, int32_t value)
{
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Show();
    SoundUtils::BuyOrUpgrade();
    const bool meat = type == GameEnum::RewardType::Meat;
    ui_refs::SetShown(MeatIcon, meat);
    if (zk::Label* txt = TxtValue.Get())
        txt->gameObject().SetActive(meat);
    if (meat) {
        ui_refs::SetText(TxtValue, "+" + std::to_string(value));
        ui_refs::ShowOnly(DinoList, -1);
    } else {
        // Here value is a zarvok id counted from 1, so id 3 shows DinoList[2].
        ui_refs::ShowOnly(DinoList, static_cast<int64_t>(value) - 1);
    }
}

void PopupReward::Hide()
{
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Hide();
}

bool PopupReward::IsShown() const
{
    const ::zarvok::PopupBase* popup = PopupBase.Get();
    return popup && popup->IsShow();
}

} // namespace zarvok
