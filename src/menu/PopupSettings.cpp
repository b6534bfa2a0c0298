/*
 * Opens the settings popup and has each row repaint itself, and turns the share and rate buttons
 * into clipboard and browser calls. Both actions take their link from StoreUrl, so a stored
 * address changes the shared text and the opened page together.
 */
#include "menu/PopupSettings.h"

#include "platform/text/Strings.h"

#include "common/effects/TooltipMessageUI.h"
#include "common/sound/SoundUtils.h"
#include "menu/SettingSlots.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/store/Settings.h"
#include "vocab/Constants.h"
#include "vocab/SettingKeys.h"

namespace zarvok {

std::string PopupSettings::StoreUrl()
{
    std::string url = zk::Settings::GetString(SettingKeys::StoreUrl);
    // A stored empty text counts as no setting at all.
    return url.empty() ? std::string(Constants::StoreUrl) : url;
}

std::string PopupSettings::ShareMessage()
{
    // The subject line is the same in every language; the line after it is looked up by key.
    return std::string(ShareSubject) + "\n" + zk::Tr(ShareTextKey) + "\n" + StoreUrl();
}

void PopupSettings::Show()
{
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Show();
    SoundUtils::PopupShow();
    // A row without a live reference is skipped, and the others still refresh.
    if (SettingSoundSlot* s = Sound.Get())
        s->Show();
    if (SettingMusicSlot* m = Music.Get())
        m->Show();
    if (SettingVibrationSlot* v = Vibrarion.Get())
        v->Show();
    if (SettingBloodSlot* b = Blood.Get())
        b->Show();
    if (SettingUsernameSlot* u = Username.Get())
        u->Show();
}

void PopupSettings::Hide()
{
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Hide();
}

bool PopupSettings::IsShown() const
{
    const ::zarvok::PopupBase* popup = PopupBase.Get();
    return popup && popup->IsShow();
}

void PopupSettings::OnClickShare()
{
    const bool copied = zk::Services::System().SetClipboardText(ShareMessage());
    // The copy is already done at this point; without a tooltip object the player just gets no
    // message.
    if (TooltipMessageUI::Exists())
        TooltipMessageUI::Instance().ShowKey(copied ? SharedMessage : ShareFailedMessage, {}, MessageSeconds);
}

void PopupSettings::OnClickRate()
{
    if (!zk::Services::System().OpenUrl(StoreUrl()))
        zk::Log::Info("settings: the store page could not be opened");
}

} // namespace zarvok
