/*
 * Works through the list on a clock of summed unscaled frame time, sending at most one press per
 * frame.
 */
#include "run/ScriptedPresses.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/UiTestDriver.h"

namespace zarvok {

void ScriptedPresses::Update()
{
    if (_next >= Paths.size())
        return;
    _elapsed += zk::Time::UnscaledDeltaTime();
    // Index 0 is due at 1.0 s, index 1 at 1.5 s, index 2 at 2.0 s.
    if (_elapsed < FirstSeconds + GapSeconds * static_cast<float>(_next))
        return;
    const std::string& path = Paths[_next++];
    if (zk::UiTestDriver::Click(path))
        zk::Log::Info("press: " + path);
    else
        zk::Log::Warning("press: cannot press " + path + ": " + zk::UiTestDriver::LastError());
}

} // namespace zarvok
