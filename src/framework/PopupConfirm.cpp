/*
 * Fills and opens the box, then routes a click to its callback. Show sets labels, buttons and
 * callbacks and opens the panel through PopupBase; a click goes through Answer, which closes the
 * box before calling back. Show resets the buttons and their texts, so HideYes, HideNo and the
 * EditText calls must come after it in a chain.
 */
#include "framework/PopupConfirm.h"

#include "framework/UiRefs.h"
#include "platform/ui/Button.h"
#include "platform/text/Strings.h"

namespace zarvok {

using ui_refs::SetShown;
using ui_refs::SetText;

void PopupConfirm::Awake()
{
    MonoBase::Awake();
    if (zk::GameObject* yes = ButtonYes.Get())
        if (auto* button = yes->GetComponent<zk::Button>())
            button->OnClick.AddListener(*this, [this] { OnClickYes(); });
    if (zk::GameObject* no = ButtonNo.Get())
        if (auto* button = no->GetComponent<zk::Button>())
            button->OnClick.AddListener(*this, [this] { OnClickNo(); });
}

PopupConfirm& PopupConfirm::Show(std::string_view title, std::string_view text, std::function<void()> yes,
                                 std::function<void()> no)
{
    SetText(TxtTitle, title);
    SetText(TxtMessage, text);
    // Both buttons are shown again because an earlier HideYes or HideNo leaves its button hidden.
    SetShown(ButtonYes, true);
    SetShown(ButtonNo, true);
    ui_refs::SetTextKey(TxtNo, "confirm.no");
    ui_refs::SetTextKey(TxtYes, "confirm.yes");
    // Hide drops both callbacks, so a question asked after a close starts with none stored.
    if (yes)
        YesCallback = std::move(yes);
    if (no)
        NoCallback = std::move(no);
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Show();
    if (PlayPopupSound)
        PlayPopupSound();
    return *this;
}

PopupConfirm& PopupConfirm::Show(zk::TextKey title, zk::TextKey text, std::function<void()> yes,
                                 std::function<void()> no)
{
    // The other overload writes both labels itself, so the keyed texts have to be set after it.
    Show(std::string_view{}, std::string_view{}, std::move(yes), std::move(no));
    ui_refs::SetTextKey(TxtTitle, title.Key);
    ui_refs::SetTextKey(TxtMessage, text.Key);
    return *this;
}

PopupConfirm& PopupConfirm::HideYes()
{
    SetShown(ButtonYes, false);
    return *this;
}

PopupConfirm& PopupConfirm::HideNo()
{
    SetShown(ButtonNo, false);
    return *this;
}

PopupConfirm& PopupConfirm::EditTextYes(std::string_view text)
{
    SetText(TxtYes, text);
    return *this;
}

PopupConfirm& PopupConfirm::EditTextNo(std::string_view text)
{
    SetText(TxtNo, text);
    return *this;
}

// The box closes before the answer runs, so that an answer which opens the
// box again (a second question) is not closed straight away.
void PopupConfirm::Answer(std::function<void()>& callback)
{
    // `callback` refers to one of the two members that Hide empties, so the answer is moved out
    // first; otherwise nothing would be left to call.
    std::function<void()> answer = std::move(callback);
    Hide();
    if (answer)
        answer();
}

void PopupConfirm::OnClickYes() { Answer(YesCallback); }

void PopupConfirm::OnClickNo() { Answer(NoCallback); }

void PopupConfirm::OnClickExit() { Hide(); }

void PopupConfirm::Hide()
{
    YesCallback = nullptr;
    NoCallback = nullptr;
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Exit();
}

} // namespace zarvok
