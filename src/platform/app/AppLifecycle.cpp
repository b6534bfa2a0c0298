/*
 * Mutes the sound and calls the hooks as the window leaves and returns, with _background making
 * repeated calls do nothing.
 */
#include "platform/app/AppLifecycle.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"

namespace zk {

void AppLifecycle::GoBackground()
{
    if (_background)
        return;
    _background = true;
    // Must be read before muting, or the return would restore this mute instead of the player's
    // choice.
    _wasMuted = AudioDevice::Muted();
    AudioDevice::SetMuted(true);
    Log::Info("App: in the background; paused and muted");
    if (OnBackground)
        OnBackground();
}

void AppLifecycle::GoForeground()
{
    if (!_background)
        return;
    _background = false;
    AudioDevice::SetMuted(_wasMuted);
    Log::Info("App: back in the foreground");
    if (OnForeground)
        OnForeground();
}

void AppLifecycle::Quit()
{
    if (OnQuit)
        OnQuit();
}

} // namespace zk
