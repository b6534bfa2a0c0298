#pragma once
// The device services through SDL: the browser by SDL_OpenURL (the desktop's
// opener, started without a shell), the clipboard of the window system, and
// the rumble of a connected game controller (none connected: no vibration).
// A run without a desktop (no video, or SDL's dummy or offscreen driver)
// opens nothing and says so in the log.

#include "platform/services/SystemService.h"

namespace zk {

class SdlSystemService : public SystemService {
public:
    bool OpenUrl(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    bool Vibrate(float seconds) override;

    // True when SDL's video runs on a real display.
    static bool HasDesktop();
};

} // namespace zk
