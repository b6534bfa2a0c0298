#pragma once
// The arena's live rank list: the participants ordered by level (the top
// four, and the player's own row below them while outside the top four), the
// crown on the leader, the count of dead rivals and the 03:00 countdown. The
// match ends here, through the game manager, when the time runs out or the
// last rival dies; each participant's place is kept on its profile for the
// results list.

#include "framework/SingletonGame.h"

#include <cstdint>
#include <vector>

namespace zk {
class Label;
}

namespace zarvok {

class DinoProfile;
class RankSlot;

class RankUI : public SingletonGame<RankUI> {
public:
    static constexpr int32_t MatchSeconds = 180;

    zk::Ref<zk::GameObject> Panel;
    zk::Ref<RankSlot> MyRank;
    zk::Ref<zk::Label> TxtKill;
    zk::Ref<zk::Label> TxtTimer;
    // At least one row per participant.
    std::vector<zk::Ref<RankSlot>> Slots;

    // Opens the list for a new match and starts the countdown.
    void Show();
    void RunTime();
    // One more rival dead; the last one ends the match.
    void UpdateKill();
    void ShowMyRank(bool status);

    int32_t TotalKill() const { return _totalKill; }
    int32_t TimeLeft() const { return _totalTime; }

private:
    void ReRank();
    void ShowTime();
    zk::Routine CountdownRoutine();

    // The rows in use, in the room's profile order (never reordered).
    std::vector<RankSlot*> _slotRoomList;
    std::vector<RankSlot*> _order; // scratch of each re-ranking
    int32_t _totalKill = 0;
    int32_t _totalTime = MatchSeconds;
    bool _shown = false;
};

} // namespace zarvok
