#pragma once
// The career's calendar (--career): the game's clock is frozen on the
// career's first day and moved on one day every DaysPerLevel campaign
// attempts ended, so the login reward advances as for a player who plays a few
// levels a day. It is part of the career's world, not of the bot's hands:
// a replay of a recorded career keeps it too, at the same place in the tick,
// so its clock moves exactly as the recorded one did.

#include "platform/core/Component.h"
#include "platform/datetime/LocalDate.h"

#include <string>

namespace zarvok {

class LevelRun;

class CareerCalendar : public zk::Component {
public:
    zk::Ref<LevelRun> Run;
    int DaysPerLevel = 1;

    // The first day of a career on this data directory: the day after the
    // login reward last advanced, or a fixed date for a fresh one. Freezes
    // the game's clock there (never the system's).
    static zk::LocalDate Open();

    // Calendar days the career has seen, the first included.
    int Days() const { return _days; }
    // The day the game's clock shows, as "2027-03-01".
    static std::string TodayText();

protected:
    void Update() override;

private:
    int _days = 1;
    int _endedSeen = 0; // campaign attempts counted into the calendar
};

} // namespace zarvok
