#include "framework/PopupConfirm.h"

#include "platform/ui/Button.h"

namespace zarvok {

namespace {
void SetLabel(const zk::Ref<zk::Label>& label, std::string_view text)
{
    if (zk::Label* l = label.Get())
        l->SetText(text);
}
void SetShown(const zk::Ref<zk::GameObject>& go, bool shown)
{
    if (zk::GameObject* o = go.Get())
        o->SetActive(shown);
}
} // namespace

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
    SetLabel(TxtTitle, title);
    SetLabel(TxtMessage, text);
    SetShown(ButtonYes, true);
    SetShown(ButtonNo, true);
    SetLabel(TxtNo, "No");
    SetLabel(TxtYes, "确定");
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
    SetLabel(TxtYes, text);
    return *this;
}

PopupConfirm& PopupConfirm::EditTextNo(std::string_view text)
{
    SetLabel(TxtNo, text);
    return *this;
}

// The box closes before the answer runs, so that an answer which opens the
// box again (a second question) is not closed straight away.
void PopupConfirm::Answer(std::function<void()>& callback)
{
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
