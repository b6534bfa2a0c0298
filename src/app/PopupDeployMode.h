#pragma once
// The mode choice before a deployment: the campaign at the level the player
// has reached, or the arena once the campaign is past its required level.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"

#include <functional>

namespace zk {
class Label;
}

namespace zarvok {

class PopupDeployMode : public SingletonGame<PopupDeployMode> {
public:
    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::Label> TxtCampaignLevel;
    zk::Ref<zk::Label> TxtMultiPlayerLock;
    zk::Ref<zk::GameObject> MultiPlayerMask;

    // Opens the arena's matchmaking screen; set by that screen's code.
    static inline std::function<void()> ShowArenaSetup;

    void Show();
    void Hide();
    void OnClickCampaign();
    void OnClickMultiPlayer();
};

} // namespace zarvok
