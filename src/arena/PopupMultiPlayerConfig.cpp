/*
 * Runs the way from the menu to deployment. Opening shows either the map choice or the offline
 * panel, whose routine polls until the connection is back. Check then builds the roster and
 * configures the slots; each slot calls AddUser when its participant joins, and the join that
 * completes the roster starts the delayed deployment.
 */
#include "arena/PopupMultiPlayerConfig.h"

#include "app/DeployCircleUI.h"
#include "arena/ArenaSources.h"
#include "arena/IoManager.h"
#include "arena/IoSlot.h"
#include "arena/PanelChooseMapUI.h"
#include "common/sound/SoundUtils.h"
#include "data/GameModels.h"
#include "framework/UiRefs.h"
#include "platform/core/Log.h"
#include "vocab/GameSave.h"

#include <string>

namespace zarvok {
namespace {
// A check that has not been set counts as offline.
bool Online() { return ArenaSources::IsInternetReachable && ArenaSources::IsInternetReachable(); }
} // namespace

void PopupMultiPlayerConfig::Show()
{
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Show();
    _shown = true;
    SoundUtils::PopupShow();
    const GameData& data = GameModels::GetGameData();
    ui_refs::SetText(TxtTotalWin, std::to_string(data.IoTotalWin));
    ui_refs::SetText(TxtTotalPlay, std::to_string(data.IoTotalPlay));
    ui_refs::SetText(TxtTotalKills, std::to_string(data.IoTotalKill));
    // Ends routines left from an earlier opening, so that two polls or an old start cannot run
    // alongside this one.
    StopAllRoutines();
    ui_refs::SetShown(PanelIo, false);
    ui_refs::SetShown(PanelCheckInternet, false);
    if (PanelChooseMapUI* map = PanelChooseMap.Get())
        map->gameObject().SetActive(false);
    if (Online()) {
        ShowMapChoice();
        return;
    }
    ui_refs::SetShown(PanelCheckInternet, true);
    StartRoutine("ReconnectRoutine", ReconnectRoutine());
}

void PopupMultiPlayerConfig::ShowMapChoice()
{
    if (PanelChooseMapUI* map = PanelChooseMap.Get())
        map->Show();
}

zk::Routine PopupMultiPlayerConfig::ReconnectRoutine()
{
    for (;;) {
        co_await zk::Wait(ReconnectSeconds);
        if (!Online())
            continue;
        // Straight to matchmaking with the map picked last; with none picked
        // yet there is no map to join, so the choice comes first.
        if (IoManager::MapId <= 0) {
            ui_refs::SetShown(PanelCheckInternet, false);
            ShowMapChoice();
        } else {
            Check();
        }
        co_return;
    }
}

void PopupMultiPlayerConfig::Check()
{
    ui_refs::SetShown(PanelCheckInternet, false);
    if (PanelChooseMapUI* map = PanelChooseMap.Get())
        map->gameObject().SetActive(false);
    ui_refs::SetShown(PanelIo, true);
    // The count must be zero and the roster complete before any slot is configured: the player's
    // slot calls AddUser from within Config.
    TotalUserJoin = 0;
    IoManager::Join(RivalCount);
    const auto& users = IoManager::IoUserList;
    // With seven participants and ten slots, slots 0 to 6 are switched on and 7 to 9 off.
    for (size_t i = 0; i < Slots.size(); ++i)
        if (IoSlot* slot = Slots[i].Get())
            slot->gameObject().SetActive(i < users.size());
    // Each participant needs a slot of its own, since the start waits for as many joins as the
    // roster has entries.
    for (size_t i = 0; i < users.size() && i < Slots.size(); ++i)
        if (IoSlot* slot = Slots[i].Get())
            slot->Config(users[i]);
    if (Slots.size() < users.size())
        zk::Log::Warning("PopupMultiPlayerConfig: " + std::to_string(Slots.size()) + " slots for " +
                         std::to_string(users.size()) + " participants");
}

void PopupMultiPlayerConfig::AddUser()
{
    TotalUserJoin += 1;
    // The whole roster in: ten with a full roster (a shorter name or flag
    // list makes a smaller match rather than none).
    if (TotalUserJoin == static_cast<int32_t>(IoManager::IoUserList.size())) {
        // The test above is for equality, so the start begins at the completing join and not again
        // at a later one.
        _startsBegun += 1;
        StartRoutine("StartGameRoutine", StartGameRoutine());
    }
}

zk::Routine PopupMultiPlayerConfig::StartGameRoutine()
{
    co_await zk::Wait(StartDelay);
    // Set after the delay, so closing the popup in the meantime leaves the mode as it was.
    GameSave::GameMode = GameEnum::GameMode::MultiPlayer;
    DeployCircleUI::Instance().Show();
    Hide();
}

void PopupMultiPlayerConfig::Hide()
{
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Exit();
    _shown = false;
}

void PopupMultiPlayerConfig::OnClickClose()
{
    StopAllRoutines();
    // The slots run their own waits, so each is stopped too; a late join would otherwise still
    // reach AddUser and could begin the start.
    for (const auto& ref : Slots)
        if (IoSlot* slot = ref.Get())
            slot->StopAllRoutines();
    Hide();
}

bool PopupMultiPlayerConfig::IsShown() const
{
    const ::zarvok::PopupBase* p = PopupBase.Get();
    return p ? p->IsShow() : _shown;
}

} // namespace zarvok
