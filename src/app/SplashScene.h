#pragma once
// The app's first scene: loads the save record (applying a new player's
// defaults on the very first start), sets the frame rate, and after 2.5 s
// opens the menu.

#include "framework/MonoBase.h"

#include <functional>

namespace zarvok {

class SplashScene : public MonoBase {
public:
    static constexpr float MenuAfterSeconds = 2.5f;
    static constexpr int FrameRate = 60;

    // Schedules the daily reminder; set by the notifications code.
    static inline std::function<void()> InitNotifications;

protected:
    void Start() override;

private:
    zk::Routine OpenMenu();
};

} // namespace zarvok
