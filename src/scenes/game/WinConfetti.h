#pragma once
// Confetti over the win screen: a few bursts of coloured paper thrown up from
// the top of the panel each time it opens, falling through it. Drawn by the
// UI over the panel, seeded apart from the game's randomness and left out of
// the state hash: the win screen's run is the same with or without it.

#include "platform/core/GameObject.h"

namespace zarvok {

// Under `panel`, centred on it; `halfWidth` and `top` in canvas units (top
// is negative: above the centre).
zk::GameObject& AddWinConfetti(zk::GameObject& panel, float halfWidth, float top);

} // namespace zarvok
