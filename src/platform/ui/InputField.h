#pragma once
// One line of text typed by the player (names, codes). A click focuses it;
// typed text goes in through UiInput; Return, a press elsewhere or switching
// it off ends the edit. Text is kept to printable characters of valid UTF-8
// and to CharacterLimit code points (0: no limit).

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"

#include <string>
#include <string_view>

namespace zk {

class InputField final : public Component, public IPointerClickHandler {
public:
    // Shows the text (rich text is switched off on it: what is typed is shown as typed).
    Ref<Label> TextComponent;
    // Shown while the text is empty.
    Ref<Label> Placeholder;
    int CharacterLimit = 0;
    bool Interactable = true;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return _text; }
    // Sets the text (cleaned and cut like typed text); raises OnValueChanged if it changed.
    void SetText(std::string_view text);
    bool IsFocused() const { return _focused; }
    void Focus();
    void EndEdit();

    // From the event system.
    void InsertText(std::string_view utf8);
    void Backspace();
    void OnPointerClick(const PointerEvent& e) override;

protected:
    void Start() override { Refresh(); }
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    void Assign(std::string text);

    std::string _text;
    bool _focused = false;
};

} // namespace zk
