#pragma once
// Confetti for the win screen: bursts of coloured paper thrown up from behind
// both sides of the panel each time it opens, fluttering down beside it. It
// goes under the popup's dimming fade, so that the panel, drawn after it,
// covers every piece that flies across it: the title and the buttons stay
// readable. Seeded apart from the game's randomness and left out of the state
// hash: the win screen's run is the same with or without it.

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace zarvok {

// Under `backdrop` (shown with the panel and drawn before it), around a panel
// of `panelSize` canvas units centred on it.
zk::GameObject& AddWinConfetti(zk::GameObject& backdrop, zk::Vec2 panelSize);

} // namespace zarvok
