#pragma once
// The arena's parts of the game scene: the rank list with the countdown and
// the kill counter, the rivals' screen-edge markers (and their templates
// "wp_marker" and "wp_text"), and the loss screen and results list. Buttons
// are named for pressing by path, e.g.
// "PopupCanvas/PopupWinIO/PanelMain/ButtonBack".

#include "platform/core/Scene.h"

namespace zarvok {

// Once, with the game's other templates.
void RegisterArenaTemplates();
// The rank list and the marker layer, on the in-level interface.
void BuildArenaHud(zk::GameObject& hud);
// The loss screen and the results list, on the popup canvas.
void BuildArenaResults(zk::GameObject& popupCanvas);

} // namespace zarvok
