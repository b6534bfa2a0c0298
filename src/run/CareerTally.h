#pragma once
// What a career did between its levels (--career), counted from the player's
// record as it changes in the menu: login reward days claimed, quest rewards
// claimed, lab upgrade steps and zarvoks unlocked in the lab. It reads the
// game, not the bot's hands, so a replay of a recorded career, which runs no
// bots, counts the same.

#include "platform/core/Component.h"
#include "run/RunReport.h"

#include <cstddef>

namespace zarvok {

class CareerTally : public zk::Component {
public:
    // Days and Stop are the calendar's and the run's to fill in.
    const CareerTotals& Totals() const { return _totals; }

protected:
    void Update() override;

private:
    struct Sample {
        size_t LoginDays = 0; // login reward days claimed in the current round
        long Quests = 0;      // quest steps claimed, all quests
        long Steps = 0;       // upgrade steps of all owned zarvoks
        size_t Owned = 0;     // zarvoks owned
    };
    static Sample Take();

    CareerTotals _totals;
    Sample _last;
    bool _inMenu = false; // _last was taken in the menu on the tick before
};

} // namespace zarvok
