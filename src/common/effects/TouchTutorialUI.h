#pragma once
// The touch hint of a level: shown when the scene starts, hidden when the
// player taps it or first steers, by any means (a drag, keys, a stick).

#include "framework/SingletonGame.h"

namespace zarvok {

class TouchTutorialUI : public SingletonGame<TouchTutorialUI> {
public:
    zk::Ref<zk::GameObject> Panel;

    // Bound to the hint's button.
    void OnClick();

protected:
    void Start() override;
    void Update() override;
};

} // namespace zarvok
