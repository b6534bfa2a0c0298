/*
 * Carries out device requests through SDL and the input layer, turning SDL's error codes into a
 * bool and a log line. Opening a page and copying text both depend on the desktop check; vibration
 * does not.
 */
#include "platform/services/SdlSystemService.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace zk {

bool SdlSystemService::HasDesktop()
{
    // Without the video subsystem there is no driver to ask about, so the answer is no.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

bool SdlSystemService::OpenUrl(const std::string& url)
{
    // Checked before the desktop, so a bad address is reported even on a run without one.
    if (!IsWebUrl(url)) {
        Log::Warning("System: not a web address, not opened: \"" + url + "\"");
        return false;
    }
    if (!HasDesktop()) {
        Log::Info("System: no desktop to open " + url + " on");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("System: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlSystemService::SetClipboardText(const std::string& text)
{
    if (!HasDesktop()) {
        Log::Info("System: no desktop clipboard to copy to");
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("System: cannot copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlSystemService::Vibrate(float seconds) { return Input::Vibrate(seconds); }

} // namespace zk
