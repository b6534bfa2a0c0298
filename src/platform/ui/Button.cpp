/*
 * Passes pointer events on to subscribers: press and release go out unconditionally, a click only
 * after a walk up the transform chain finds nothing that blocks it.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiGroup.h"

namespace zk {

bool Button::IsInteractable() const
{
    if (!Interactable)
        return false;
    // The walk starts at the button's own object, so a UiGroup beside it counts too.
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (UiGroup* g = t->gameObject().GetComponent<UiGroup>(); g && g->Enabled() && !g->Interactable)
            return false;
    return true;
}

void Button::OnPointerDown(const PointerEvent&) { OnDown.Invoke(); }

void Button::OnPointerUp(const PointerEvent&) { OnUp.Invoke(); }

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        OnClick.Invoke();
}

} // namespace zk
