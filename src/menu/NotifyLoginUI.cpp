#include "menu/NotifyLoginUI.h"

#include "data/LoginRewardModels.h"
#include "framework/UiRefs.h"
#include "menu/PopupLoginReward.h"

namespace zarvok {

void NotifyLoginUI::Start()
{
    // The answer depends on today's day having advanced first, whichever of
    // the two starts first.
    if (PopupLoginReward::Exists())
        PopupLoginReward::Instance().AdvanceDay();
    Check();
}

void NotifyLoginUI::Check() { ui_refs::SetShown(Notify, !LoginRewardModels::IsNotify()); }

} // namespace zarvok
