#pragma once
// The first-visit pointing hand: while the tutorial has not been passed and
// the player has reached only level 1, a dimming overlay with a hand points
// at the deploy button, which is lifted above it. Playing from there starts
// campaign level 1 at once and passes the tutorial for good.

#include "framework/SingletonGame.h"

namespace zarvok {

class TutorialMenuUI : public SingletonGame<TutorialMenuUI> {
public:
    static constexpr int LiftedSortOrder = 10;

    zk::Ref<zk::GameObject> HandTutorialPlay;
    zk::Ref<zk::GameObject> ButtonDeploy;

    void PassTutorialHandPlay();
    static bool IsTutorialHandPlay();
    // The overlay is up.
    bool IsShowing() const;
    void OnClickPlay();

protected:
    void Start() override;
};

} // namespace zarvok
