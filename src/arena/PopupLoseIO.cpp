/*
 * Fills the loss screen from the player's profile, credits the match as lost, and opens the
 * results list on continue. A known killer takes precedence over the bomb. The results list
 * credits only a player still in the match, so this credit is not repeated there.
 */
#include "arena/PopupLoseIO.h"

#include "arena/ArenaCredit.h"
#include "arena/PopupWinIO.h"
#include "common/sound/SoundUtils.h"
#include "framework/UiRefs.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "zarvok/DinoProfile.h"

#include <string>

namespace zarvok {

void PopupLoseIO::Show()
{
    // The qualified type name is needed because the member PopupBase hides the class of the same
    // name.
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Show();
    _shown = true;
    SoundUtils::Lose();
    const DinoProfile* mine = DinoProfile::FindMine();
    const DinoProfile* killer = mine ? mine->ProfileKiller.Get() : nullptr;
    if (killer) {
        ui_refs::SetText(TxtRivalName, killer->UserInfo.UserName);
        if (zk::Image* flag = Flag.Get()) {
            flag->gameObject().SetActive(true);
            flag->SpritePicture = killer->Flag;
        }
        // A killer without a configuration gives -1, which is no picture's index.
        ui_refs::ShowOnly(DinoList, killer->DinoConfig ? killer->DinoConfig->Id : -1);
        ui_refs::SetShown(AtomBomb, false);
    } else if (mine && mine->IsDeathByBomb) {
        ui_refs::SetShown(AtomBomb, true);
        if (zk::Image* flag = Flag.Get())
            flag->gameObject().SetActive(false);
        ui_refs::SetTextKey(TxtRivalName, BombNameKey);
        ui_refs::ShowOnly(DinoList, -1);
    }
    // Otherwise the name and flag keep what the screen holds.
    ui_refs::SetText(TxtMeat, std::to_string(mine ? mine->TotalEnemy : 0));
    ArenaCredit::Credit(false);
    zk::Log::Info("Arena match lost to " + (killer ? killer->UserInfo.UserName : std::string(mine && mine->IsDeathByBomb ? "the atom bomb" : "an unknown cause")));
}

bool PopupLoseIO::IsShown() const
{
    const ::zarvok::PopupBase* p = PopupBase.Get();
    // Without a popup object, the screen's own flag answers instead.
    return p ? p->IsShow() : _shown;
}

void PopupLoseIO::OnClickContinue()
{
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Hide();
    _shown = false;
    PopupWinIO::Instance().Show();
}

} // namespace zarvok
