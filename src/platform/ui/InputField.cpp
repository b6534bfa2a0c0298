/*
 * Keeps one line of typed text and shows it through two labels. Setting, inserting and deleting
 * all pass through Assign, which applies the limit, refreshes the labels and then raises
 * OnValueChanged. Focus is recorded both here and in UiInput, and Focus and EndEdit change the two
 * together.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Utf8.h"

#include <cmath>

namespace zk {

void InputField::Assign(std::string text)
{
    if (CharacterLimit > 0) {
        // Steps by whole code points so that no character is split: a limit of 2 on "é中a" keeps 2
        // + 3 = 5 bytes.
        size_t pos = 0;
        for (int n = 0; n < CharacterLimit && pos < text.size(); ++n)
            utf8::Next(text, pos);
        text.resize(pos);
    }
    if (text == _text)
        return;
    _text = std::move(text);
    Refresh();
    OnValueChanged.Invoke(_text);
}

void InputField::SetText(std::string_view text) { Assign(utf8::SanitizeLine(text)); }

void InputField::InsertText(std::string_view utf8Text)
{
    if (!_focused)
        return;
    Assign(_text + utf8::SanitizeLine(utf8Text));
}

void InputField::Backspace()
{
    if (!_focused || _text.empty())
        return;
    std::string shorter = _text;
    utf8::PopBack(shorter);
    Assign(std::move(shorter));
}

void InputField::Focus()
{
    if (_focused || !IsActiveAndEnabled() || !Interactable)
        return;
    // The other field ends first, so its OnEndEdit runs before this one takes the focus.
    if (InputField* other = UiInput::Focused(); other && other != this)
        other->EndEdit();
    _focused = true;
    UiInput::SetFocus(this);
    Refresh();
}

void InputField::EndEdit()
{
    if (!_focused)
        return;
    // Cleared before the event, so a handler that disables this field comes back to EndEdit and
    // returns at once.
    _focused = false;
    if (UiInput::Focused() == this)
        UiInput::SetFocus(nullptr);
    Refresh();
    OnEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::OnDisable() { EndEdit(); }

void InputField::Update()
{
    if (Label* label = TextComponent.Get())
        // The caret blinks in real time, so it still blinks while the game is paused.
        label->SetCaretVisible(_focused && std::fmod(Time::UnscaledSeconds(), 1.0) < 0.5);
}

void InputField::Refresh()
{
    if (Label* label = TextComponent.Get()) {
        label->SetRichText(false);
        label->SetText(_text);
        label->SetCaretVisible(_focused);
    }
    if (Label* placeholder = Placeholder.Get())
        placeholder->gameObject().SetActive(_text.empty() && !_focused);
}

} // namespace zk
