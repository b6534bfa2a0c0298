#pragma once
// The in-level counter of everything the player's zarvok has eaten.

#include "framework/SingletonGame.h"
#include "platform/ui/Label.h"

namespace zarvok {

class PanelLevelUpUI : public SingletonGame<PanelLevelUpUI> {
public:
    zk::Ref<zk::GameObject> Bar;
    zk::Ref<zk::Label> TxtMeat;

    // Once, when play starts: an empty bar, "0", then the player's total as it grows.
    void Init();
};

} // namespace zarvok
