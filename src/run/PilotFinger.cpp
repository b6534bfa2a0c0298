#include "run/PilotFinger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UiTestDriver.h"
#include "run/UiPaths.h"

namespace zarvok {

bool PilotFinger::Press(zk::GameObject* button)
{
    if (!button || !button->ActiveInHierarchy())
        return false;
    // The reaction time runs from the moment the button is there to press.
    if (_aim.Get() != button) {
        _aim = button;
        _since = 0.0f;
    }
    if (_since < ReactionSeconds)
        return false;
    // Pressed or not (still sliding in, or covered for a moment), the next try waits a reaction time.
    _since = 0.0f;
    const std::string path = ui_paths::PathOf(*button);
    if (!zk::UiTestDriver::Click(path)) {
        zk::Log::Info(_who + ": cannot press " + path + ": " + zk::UiTestDriver::LastError());
        return false;
    }
    zk::Log::Info(_who + ": pressed " + button->Name());
    if (_forget)
        _aim = nullptr;
    return true;
}

} // namespace zarvok
