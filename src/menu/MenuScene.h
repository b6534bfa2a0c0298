#pragma once
// The menu scene's own component: starts the menu music when created, opens
// the meta screens from the bottom bar and, on a return through the win
// screen's replay button, opens the lab's upgrade panel for the equipped
// zarvok.

#include "framework/MonoBase.h"

namespace zarvok {

class MenuScene : public MonoBase {
public:
    void OnClickSetting();
    void OnClickZarvok();
    void OnClickLoginReward();
    void OnClickQuest();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace zarvok
