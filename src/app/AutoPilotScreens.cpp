#include "app/AutoPilotScreens.h"

#include "level/PopupMission.h"
#include "platform/core/Log.h"
#include "platform/ui/UiTestDriver.h"
#include "scenes/game/ResultScreens.h"

#include <string>

namespace zarvok {

void AutoPilotScreens::Update()
{
    if (!PopupMission::Exists() || !PopupMission::Instance().IsShown())
        return;
    static const std::string close = std::string(PopupCanvasName) + "/PopupMission/PanelMain/ButtonClose";
    if (zk::UiTestDriver::Click(close))
        return;
    // A screen the player cannot reach must not hold the run up.
    zk::Log::Warning("autoplay: cannot press " + close + ": " + zk::UiTestDriver::LastError());
    PopupMission::Instance().Hide();
}

} // namespace zarvok
