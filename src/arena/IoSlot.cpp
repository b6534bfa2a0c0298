/*
 * Shows the waiting state, then swaps in the participant and reports the join to the popup, which
 * counts these reports to start the match. The player reports inside Config itself, a rival from a
 * timed routine.
 */
#include "arena/IoSlot.h"

#include "arena/ArenaSources.h"
#include "arena/IoManager.h"
#include "arena/PopupMultiPlayerConfig.h"
#include "framework/UiRefs.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"

namespace zarvok {

void IoSlot::Config(const IoUser& user)
{
    _user = user;
    _joined = false;
    // Ends a wait left from an earlier use of this slot, which would otherwise report an extra
    // join.
    StopAllRoutines();
    ui_refs::SetShown(Loading, true);
    ui_refs::SetShown(User, false);
    if (user.UserId <= 0)
        Join();
    else
        StartRoutine(JoinRoutine(zk::Random::Range(JoinMin, JoinMax)));
}

zk::Routine IoSlot::JoinRoutine(float wait)
{
    co_await zk::Wait(wait);
    Join();
}

void IoSlot::Join()
{
    _joined = true;
    ui_refs::SetShown(Loading, false);
    ui_refs::SetShown(User, true);
    std::shared_ptr<zk::Sprite> image;
    if (_user.UserId != 0)
        image = IoManager::GetFlagSprite(_user.CountryCode);
    else if (ArenaSources::FlagByCode)
        image = ArenaSources::FlagByCode(_user.CountryCode).Image; // the default flag without a country
    if (zk::Image* flag = Flag.Get())
        flag->SpritePicture = image;
    ui_refs::SetText(TxtUserName, ShownName(_user.UserName, _user.UserId == 0));
    PopupMultiPlayerConfig::Instance().AddUser();
}

} // namespace zarvok
