#include "common/effects/TooltipMessageUI.h"

namespace zarvok {

void TooltipMessageUI::Show(std::string_view message, float timeHide)
{
    if (zk::GameObject* panel = Panel.Get())
        panel->SetActive(true);
    if (zk::Label* txt = TxtMessage.Get())
        txt->SetText(message);
    StartRoutine(HideRoutine(timeHide));
}

zk::Routine TooltipMessageUI::HideRoutine(float timeHide)
{
    co_await zk::Wait(timeHide);
    if (zk::GameObject* panel = Panel.Get())
        panel->SetActive(false);
}

} // namespace zarvok
