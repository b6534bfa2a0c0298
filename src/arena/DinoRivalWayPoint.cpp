/*
 * Looks up the profile above it in the object tree, waits, then copies that participant's room
 * colour to the indicator.
 */
#include "arena/DinoRivalWayPoint.h"

#include "level/RoomManager.h"
#include "zarvok/DinoProfile.h"

namespace zarvok {

void DinoRivalWayPoint::Start()
{
    _dinoProfile = gameObject().GetComponentInParent<DinoProfile>();
    StartRoutine(ColorRoutine());
}

zk::Routine DinoRivalWayPoint::ColorRoutine()
{
    co_await zk::Wait(ColorDelay);
    // Resolved after the wait, since either object may have gone by then.
    const DinoProfile* profile = _dinoProfile.Get();
    WayPointIndicator* indicator = WayPoint.Get();
    if (!profile || !indicator || !RoomManager::Exists())
        co_return;
    indicator->SetColor(RoomManager::Instance().GetColor(profile->UserInfo.UserId));
}

} // namespace zarvok
