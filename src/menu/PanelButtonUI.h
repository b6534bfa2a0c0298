#pragma once
// The menu's bottom bar of buttons (lab, login reward, quests, settings). It
// slides up when the lab's panel closes and vanishes when it opens.

#include "framework/SingletonGame.h"
#include "platform/tween/AnimationCurve.h"

namespace zarvok {

class PanelButtonUI : public SingletonGame<PanelButtonUI> {
public:
    zk::Ref<zk::GameObject> Panel;
    zk::AnimationCurve Curve;

    // Restarts the slide from below, even while the bar is shown.
    void Show();
    void Hide();
};

} // namespace zarvok
