#include "level/PopupLose.h"

#include "platform/core/Log.h"

namespace zarvok {

void PopupLose::Show()
{
    _shown = true;
    zk::Log::Info("Level lost");
    OnShowCallback.Invoke();
}

} // namespace zarvok
