#pragma once
// Shows or hides the in-level controls around the result and pause screens;
// Escape stands in for the pause and resume buttons on a desktop.

#include "framework/SingletonGame.h"

#include <vector>

namespace zarvok {

class UiManager : public SingletonGame<UiManager> {
public:
    zk::Ref<zk::GameObject> ButtonPause;
    // Hidden while a result, pause, revive or mission screen is open.
    std::vector<zk::Ref<zk::GameObject>> HideList;

    void Visible(bool status);
    void OnClickPause();
    // The app went to the background: pause as the pause button would, if
    // it is there (not over a result screen, not when already paused).
    void PauseForBackground();

protected:
    // The pause button is there in the campaign only, before the first frame is drawn.
    void Start() override;
    void Update() override;
};

} // namespace zarvok
