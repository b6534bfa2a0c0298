#include "framework/ButtonUI.h"

#include "platform/core/GameObject.h"

namespace zarvok {

void ButtonUI::Awake()
{
    _rect = gameObject().GetComponent<zk::RectTransform>();
    _currentScale = transform().LocalScale();
}

void ButtonUI::OnPointerDown(const zk::PointerEvent&)
{
    if (!NoSound && PlayClickSound)
        PlayClickSound();
    transform().SetLocalScale(Scale);
}

void ButtonUI::OnPointerUp(const zk::PointerEvent&) { transform().SetLocalScale(_currentScale); }

// A button hidden while held comes back at its resting size.
void ButtonUI::OnDisable() { transform().SetLocalScale(_currentScale); }

} // namespace zarvok
