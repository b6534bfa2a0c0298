/*
 * Picks the rows and the title by whether the player is still in the match, fills the slots from
 * them, then credits the match if the loss screen has not. The final order serves a surviving
 * player, the losing order one who is out. The rows are kept as plain pointers for later reading,
 * so they are valid only while the room's profiles exist.
 */
#include "arena/PopupWinIO.h"

#include "platform/text/Strings.h"

#include "app/AdsManager.h"
#include "arena/ArenaCredit.h"
#include "arena/ArenaOrder.h"
#include "arena/WinIOSlot.h"
#include "common/sound/SoundUtils.h"
#include "framework/UiRefs.h"
#include "level/RoomManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "vocab/Constants.h"
#include "zarvok/DinoProfile.h"

#include <algorithm>
#include <string>

namespace zarvok {

void PopupWinIO::Show()
{
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Show();
    _shown = true;
    SoundUtils::Win();

    const auto& room = RoomManager::Instance().DinoProfiles;
    const std::vector<DinoProfile*> final = arena_order::FinalOrder(room);
    const DinoProfile* mine = DinoProfile::FindMine();
    _rows.clear();
    _bottom = nullptr;
    // With no profiles there is nobody for the bottom row, which is used without a null test
    // further down.
    if (final.empty())
        return;
    // Frozen at the end counts as dead; only a kill or the bomb puts the player out.
    const bool alive = mine && !mine->IsEndIo();
    if (alive) {
        ui_refs::SetTextKey(TxtTitle, "arena.match_ended", zk::TextArgs(mine->RankIndex + 1));
        for (size_t i = 0; i < final.size() && i < TopRows; ++i)
            _rows.push_back(final[i]);
        // Index 3 is the fourth place, already within the top rows. A player at index 6 gets the
        // bottom row; one at index 2 leaves it to the last of the final order.
        _bottom = mine->RankIndex > 3 ? mine : final.back();
    } else {
        ui_refs::SetTextKey(TxtTitle, "arena.you_lose");
        const std::vector<DinoProfile*> lose = arena_order::LoseOrder(room);
        for (size_t i = 0; i < lose.size() && i < TopRows; ++i)
            _rows.push_back(lose[i]);
        // Compares pointers, so it finds this very profile and not one with equal values.
        const bool listed = std::find(_rows.begin(), _rows.end(), mine) != _rows.end();
        _bottom = mine && !listed ? mine : final.back();
    }
    // Slots beyond the rows are hidden: three participants leave a fourth slot off.
    for (size_t i = 0; i < Slots.size(); ++i)
        if (WinIOSlot* slot = Slots[i].Get()) {
            if (i < _rows.size())
                slot->Config(*_rows[i]);
            else
                slot->gameObject().SetActive(false);
        }
    if (WinIOSlot* end = EndSlot.Get())
        end->Config(*_bottom);
    ui_refs::SetText(TxtMeat, std::to_string(mine ? mine->TotalEnemy : 0));
    // A dead player's match was credited by the loss screen.
    if (alive)
        ArenaCredit::Credit(mine->RankIndex == 0);
    zk::Log::Info("Arena results: " + (alive ? "place " + std::to_string(mine->RankIndex + 1) : std::string("lost")));
    ShowInter();
}

bool PopupWinIO::IsShown() const
{
    const ::zarvok::PopupBase* p = PopupBase.Get();
    return p ? p->IsShow() : _shown;
}

void PopupWinIO::OnClickBack() { zk::SceneManager::LoadScene(Constants::MenuScene); }

void PopupWinIO::ShowInter() { AdsManager::Instance().ShowInter(); }

} // namespace zarvok
