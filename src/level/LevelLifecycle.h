#pragma once
// How the game answers the window's life (zk::AppLifecycle): going to the
// background pauses a campaign level through its pause button's path, as a
// phone app does when it leaves the screen; closing the window saves the
// player's record. Installed by the run driver before the first scene.

namespace zarvok {

void InstallLevelLifecycle();

} // namespace zarvok
