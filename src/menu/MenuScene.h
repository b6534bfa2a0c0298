#pragma once
// The menu scene's own component: starts the menu music when created and,
// on a return through the win screen's replay button, opens the lab's
// upgrade panel for the equipped zarvok.

#include "framework/MonoBase.h"

#include <functional>

namespace zarvok {

class MenuScene : public MonoBase {
public:
    // Opens the lab's upgrade panel for a roster id; set by the lab's code.
    static inline std::function<void(int)> ShowUpgradePanel;

    void OnClickDeploy();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace zarvok
