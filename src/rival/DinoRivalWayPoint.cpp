/*
 * Makes a single delayed attempt to copy the participant's colour to the indicator.
 */
#include "rival/DinoRivalWayPoint.h"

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
    const DinoProfile* profile = _dinoProfile.Get();
    WayPointIndicator* indicator = WayPoint.Get();
    zk::Vec4 color{1.0f};
    // If one of these checks fails, the indicator keeps its colours and no retry follows.
    if (!profile || !indicator || !ColorOf || !ColorOf(profile->UserInfo.UserId, color))
        co_return;
    indicator->SetColor(color);
}

} // namespace zarvok
