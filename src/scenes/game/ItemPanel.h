#pragma once
// The boost bars of the game screen (speed, power, shield), under the eaten
// counter at the top left; each shows only while its boost lasts.

#include "platform/core/GameObject.h"

namespace zarvok {

// Builds the panel with its PanelItemUI under `hud`; returns its root.
zk::GameObject& BuildItemPanel(zk::GameObject& hud);

} // namespace zarvok
