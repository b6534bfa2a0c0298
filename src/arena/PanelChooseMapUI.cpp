/*
 * Sets up the map buttons from the campaign's progress, records the map pressed, and passes
 * control to the popup, which starts matchmaking.
 */
#include "arena/PanelChooseMapUI.h"

#include "platform/text/Strings.h"

#include "arena/IoManager.h"
#include "arena/PopupMultiPlayerConfig.h"
#include "data/GameModels.h"
#include "framework/UiRefs.h"
#include "vocab/Constants.h"

#include <string>

namespace zarvok {

namespace {
// A highest level equal to the limit still leaves the map locked; one more opens it.
bool Map2Open() { return GameModels::GetGameData().MaxLevel > Constants::MultiPlayerMap2; }
} // namespace

void PanelChooseMapUI::Show()
{
    gameObject().SetActive(true);
    const bool open = Map2Open();
    ui_refs::SetShown(ButtonJoinMap2, open);
    ui_refs::SetShown(Map2Mask, !open);
    if (!open)
        ui_refs::SetTextKey(TxtRequire, "arena.require_map2", zk::TextArgs(Constants::MultiPlayerMap2));
}

void PanelChooseMapUI::OnClickJoinMap1()
{
    // Kept after the popup closes, so a later reconnect can skip the choice.
    IoManager::MapId = 1;
    PopupMultiPlayerConfig::Instance().Check();
}

void PanelChooseMapUI::OnClickJoinMap2()
{
    if (!Map2Open())
        return; // the button is hidden while locked; a stray press does nothing
    IoManager::MapId = 2;
    PopupMultiPlayerConfig::Instance().Check();
}

} // namespace zarvok
