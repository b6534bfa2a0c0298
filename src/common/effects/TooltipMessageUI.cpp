/*
 * Shows the panel with a plain or a keyed text and starts a routine that hides it after timeHide
 * seconds.
 */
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

void TooltipMessageUI::ShowKey(std::string_view key, std::vector<std::string> args, float timeHide)
{
    // Show comes first because it sets a plain text, which would otherwise replace the keyed one.
    Show("", timeHide);
    if (zk::Label* txt = TxtMessage.Get())
        txt->SetTextKey(key, std::move(args));
}

zk::Routine TooltipMessageUI::HideRoutine(float timeHide)
{
    co_await zk::Wait(timeHide);
    if (zk::GameObject* panel = Panel.Get())
        panel->SetActive(false);
}

} // namespace zarvok
