#pragma once
// A clickable UI object. It needs a raycast target (usually an Image) on
// itself or its children. A click is a press and release over the button;
// releasing elsewhere only ends the press.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerEvents.h"

namespace zk {

class Button final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // False: presses still reach the button (and its feedback) but it does not click.
    bool Interactable = true;
    // The button of its screen that Return or a controller's A presses
    // (UiInput::PressDefaultButton), when it is on screen and uncovered.
    bool Default = false;
    // The button of its screen that Escape or a controller's B presses (close,
    // back, resume), when it is on screen and uncovered (UiFocus).
    bool Cancel = false;
    // False: arrows and the D-pad pass it by (a game's HUD, which keys steer
    // past); clicks and Return on a Default button still reach it.
    bool Focusable = true;

    Event<> OnDown;
    Event<> OnUp;
    Event<> OnClick;

    // Interactable, and no UiGroup above it switched interaction off.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
};

} // namespace zk
