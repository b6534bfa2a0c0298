#pragma once
// The menu's arena popup: the player's arena statistics, the map choice, the
// no-connection panel and the ten matchmaking slots. Buttons are named for
// pressing by path, e.g. "MenuCanvas/PopupMultiPlayerConfig/PanelMain/PanelChooseMap/ButtonJoinMap1".

#include "platform/core/GameObject.h"

namespace zarvok {

void BuildArenaSetup(zk::GameObject& canvas);

} // namespace zarvok
