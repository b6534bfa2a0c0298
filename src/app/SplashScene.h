#pragma once
// The app's first scene: loads the save record (applying a new player's
// defaults on the very first start), sets the frame rate, and after 2.5 s
// opens the menu. It also schedules the daily reminder.

#include "framework/MonoBase.h"

namespace zarvok {

class SplashScene : public MonoBase {
public:
    static constexpr float MenuAfterSeconds = 2.5f;
    static constexpr int FrameRate = 60;

protected:
    void Start() override;

private:
    zk::Routine OpenMenu();
};

} // namespace zarvok
