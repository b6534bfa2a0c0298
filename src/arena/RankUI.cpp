/*
 * Keeps the live rank list, the kill count and the match clock. Show pairs profiles with rows by
 * index and subscribes to their level and death events; from then on a level change sorts the rows
 * again and a rival's death raises the count. The match ends through the same call whether the
 * clock runs out or enough rivals have died.
 */
#include "arena/RankUI.h"

#include "platform/text/Strings.h"

#include "arena/RankSlot.h"
#include "data/StringUtils.h"
#include "framework/UiRefs.h"
#include "level/GameManager.h"
#include "level/RoomManager.h"
#include "platform/core/Log.h"
#include "zarvok/DinoProfile.h"

#include <string>

namespace zarvok {
namespace {

// A row whose profile has gone counts as level 0.
int32_t LevelOf(const RankSlot* row)
{
    const DinoProfile* p = row->DinoProfile.Get();
    return p ? p->CurrentLevel : 0;
}

} // namespace

void RankUI::Show()
{
    if (_shown)
        return; // once per match: a second call would count every death twice
    _shown = true;
    ui_refs::SetShown(Panel, true);
    ui_refs::SetTextKey(TxtKill, "arena.kill_none");
    _slotRoomList.clear();
    const auto& profiles = RoomManager::Instance().DinoProfiles;
    if (profiles.empty())
        return;
    if (Slots.size() < profiles.size())
        zk::Log::Warning("RankUI: " + std::to_string(Slots.size()) + " rows for " + std::to_string(profiles.size()) +
                         " participants; the rest are not ranked");
    DinoProfile* mine = nullptr;
    for (size_t i = 0; i < profiles.size() && i < Slots.size(); ++i) {
        DinoProfile* p = profiles[i].Get();
        RankSlot* row = Slots[i].Get();
        if (!p || !row)
            continue;
        row->gameObject().SetActive(true);
        row->Config(*p);
        // The place is the number of rows accepted so far, so a skipped profile or row leaves no
        // gap in the ranking.
        row->Sort(static_cast<int32_t>(_slotRoomList.size()), p->CurrentLevel);
        _slotRoomList.push_back(row);
        if (p->IsMine)
            mine = p;
    }
    // Room for every row is set aside here, which is what lets ReRank refill the list without
    // allocating.
    _order.reserve(_slotRoomList.size());
    for (RankSlot* row : _slotRoomList) {
        // Config has just stored this profile in the row, so the reference can be followed without
        // a test.
        DinoProfile& p = *row->DinoProfile.Get();
        p.OnLevelCallback.AddListener(*this, [this](int32_t) { ReRank(); });
        p.OnDeathCallback.AddListener(*this, [this](bool isMine) {
            if (!isMine)
                UpdateKill();
        });
    }
    if (RankSlot* my = MyRank.Get()) {
        if (mine)
            my->Config(*mine);
        my->gameObject().SetActive(false); // first shown by a re-ranking that leaves the top four
    }
    RunTime();
}

void RankUI::ReRank()
{
    // Highest level first; equal levels keep the room's order (the player
    // before every rival). An insertion sort: stable, and no allocation.
    _order.assign(_slotRoomList.begin(), _slotRoomList.end());
    for (size_t i = 1; i < _order.size(); ++i) {
        RankSlot* row = _order[i];
        const int32_t level = LevelOf(row);
        size_t j = i;
        // Strictly less, so a row never passes an equal one. Levels 3, 5, 5, 4 become 5, 5, 4, 3,
        // with the two fives in their old order.
        while (j > 0 && LevelOf(_order[j - 1]) < level) {
            _order[j] = _order[j - 1];
            --j;
        }
        _order[j] = row;
    }
    RankSlot* mineRow = nullptr;
    for (size_t i = 0; i < _order.size(); ++i) {
        _order[i]->Sort(static_cast<int32_t>(i), LevelOf(_order[i]));
        if (const DinoProfile* p = _order[i]->DinoProfile.Get(); p && p->IsMine)
            mineRow = _order[i];
    }
    // Comes after the loop because the row's RankIndex is the new place only once its Sort has
    // run.
    if (mineRow)
        if (RankSlot* my = MyRank.Get()) {
            my->Sort(mineRow->RankIndex, LevelOf(mineRow));
            // Must follow Sort, which shows a row only inside the top four; the player's extra row
            // needs the opposite. At index 4, the fifth place, it appears.
            ShowMyRank(mineRow->RankIndex >= RankSlot::ShownRows);
        }
}

void RankUI::UpdateKill()
{
    _totalKill += 1;
    ui_refs::SetTextKey(TxtKill, "arena.kill", zk::TextArgs(_totalKill));
    // With a MaxPlayer of 10, the ninth rival's death ends the match.
    if (_totalKill >= RoomManager::Instance().MaxPlayer - 1) {
        // Stops the countdown first, so that it cannot end the match a second time.
        StopAllRoutines();
        GameManager::Instance().WinIO();
    }
}

void RankUI::ShowMyRank(bool status)
{
    if (RankSlot* my = MyRank.Get())
        my->gameObject().SetActive(status);
}

void RankUI::RunTime()
{
    _totalTime = MatchSeconds;
    // Puts the full time on screen at once; the countdown writes its first value a second later.
    ShowTime();
    StartRoutine("CountdownRoutine", CountdownRoutine());
}

void RankUI::ShowTime() { ui_refs::SetText(TxtTimer, StringUtils::ConvertSecondTo_M_S(_totalTime)); }

zk::Routine RankUI::CountdownRoutine()
{
    for (;;) {
        co_await zk::Wait(1.0f);
        _totalTime -= 1;
        ShowTime();
        if (_totalTime <= 0) {
            GameManager::Instance().WinIO();
            co_return;
        }
    }
}

} // namespace zarvok
