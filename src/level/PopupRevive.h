#pragma once
// The revive offer after the player's first death in a campaign level. Until
// the revive screen is built the offer is declined at once, which loses the
// level as letting the real offer run out does.

#include "framework/SingletonGame.h"
#include "platform/core/Event.h"

namespace zarvok {

class PopupRevive : public SingletonGame<PopupRevive> {
public:
    // Raised each time the offer opens.
    zk::Event<> OnShowCallback;

    void Show();
    // Declining (or the countdown ending) loses the level.
    void Hide();
};

} // namespace zarvok
