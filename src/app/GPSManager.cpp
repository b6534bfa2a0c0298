#include "app/GPSManager.h"

#include "platform/services/Services.h"

namespace zarvok {

void GPSManager::Authenticate(std::function<void()> callback)
{
    // The sign-in flag is set before the callback runs. The callback does not depend on this
    // component still existing.
    zk::Services::Games().Authenticate([self = zk::Ref<GPSManager>(this), callback = std::move(callback)](bool ok) {
        if (GPSManager* g = self.Get())
            g->IsAuthenticate = ok;
        if (ok && callback)
            callback();
    });
}

} // namespace zarvok
