/*
 * Slides the bar in or switches it off; with Panel unset, both calls do nothing.
 */
#include "menu/PanelButtonUI.h"

#include "menu/SlidePanel.h"

namespace zarvok {

void PanelButtonUI::Show()
{
    if (zk::GameObject* panel = Panel.Get())
        slide_panel::SlideIn(*panel, Curve);
}

void PanelButtonUI::Hide()
{
    if (zk::GameObject* panel = Panel.Get())
        panel->SetActive(false);
}

} // namespace zarvok
