/*
 * Shows the seconds left and runs a routine that takes one off per second, then wins the level and
 * ends.
 */
#include "level/ModeBonus.h"

#include "data/StringUtils.h"
#include "level/GameManager.h"
#include "platform/ui/Label.h"

namespace zarvok {

void ModeBonus::ShowTime()
{
    if (zk::Label* txt = TxtTimer.Get())
        txt->SetText(StringUtils::ConvertSecondTo_M_S(Time));
}

void ModeBonus::Init()
{
    ShowTime();
    StartRoutine("TimerRoutine", TimerRoutine());
}

zk::Routine ModeBonus::TimerRoutine()
{
    for (;;) {
        co_await zk::Wait(1.0f);
        Time -= 1;
        ShowTime();
        // A starting Time of 0 also wins, after one second.
        if (Time <= 0) {
            GameManager::Instance().Win();
            co_return;
        }
    }
}

} // namespace zarvok
