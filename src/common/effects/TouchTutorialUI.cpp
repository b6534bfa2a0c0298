#include "common/effects/TouchTutorialUI.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace zarvok {

void TouchTutorialUI::Start()
{
    zk::GameObject* panel = Panel.Get();
    if (!panel)
        return;
    panel->SetActive(true);
    // The hint hides itself when tapped anywhere on it.
    if (auto* button = panel->GetComponentInChildren<zk::Button>())
        button->OnClick.AddListener(*this, [this] { OnClick(); });
}

void TouchTutorialUI::Update()
{
    const zk::Vec2 steer = zk::Input::Direction();
    if (steer.x != 0.0f || steer.y != 0.0f)
        OnClick();
}

void TouchTutorialUI::OnClick()
{
    if (zk::GameObject* panel = Panel.Get())
        panel->SetActive(false);
    // Nothing left to watch for.
    SetEnabled(false);
}

} // namespace zarvok
