#pragma once
// The deployment in the menu: the panel slides up, the deploy sound plays,
// and 2.5 s later the loading scene takes over. Callers set the game mode
// (and the campaign level) first.

#include "framework/SingletonGame.h"

#include <vector>

namespace zarvok {

class DeployCircleUI : public SingletonGame<DeployCircleUI> {
public:
    static constexpr float PanelY = 0.2f;
    static constexpr float SlideSeconds = 1.5f;
    static constexpr float LoadAfterSeconds = 2.5f;

    zk::Ref<zk::GameObject> Panel;
    // Menu objects hidden while deploying.
    std::vector<zk::Ref<zk::GameObject>> HideList;

    void Show();

private:
    zk::Routine Deploy();
};

} // namespace zarvok
