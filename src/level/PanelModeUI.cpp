/*
 * Connects the level's objective to its win. Init picks the counter view for the objective type
 * and subscribes to the matching event of the player's profile; the events then reach the view
 * through UpdateValue or UpdateValueDirect, and its FinishCallback wins the level. A bonus level
 * takes another path: its timer view counts down and wins by itself, without a profile event.
 */
#include "level/PanelModeUI.h"

#include "platform/text/Strings.h"

#include "common/effects/TooltipMessageUI.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/ModeBase.h"
#include "level/ModeBonus.h"
#include "level/PopupMission.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "vocab/GameSave.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"

namespace zarvok {

std::string PanelModeUI::BonusMessage(int level) { return zk::Tr(BonusMessageKey, level); }

void PanelModeUI::Init(GameEnum::GameType type, int32_t maxValue)
{
    if (type == GameEnum::GameType::Bonus) {
        if (::zarvok::ModeBonus* bonus = ModeBonus.Get()) {
            // The level says how long its timer runs.
            if (GameManager::Instance().CurrentLevel && GameManager::Instance().CurrentLevel->BonusTime > 0)
                bonus->Time = GameManager::Instance().CurrentLevel->BonusTime;
            // ModeBonus::Init shows Time at once, so the level's time has to be set before it. A
            // BonusTime of 0 keeps the view's own value.
            bonus->SetActive(true);
            bonus->Init();
        } else {
            zk::Log::Error("PanelModeUI: a bonus level without its timer view cannot end");
        }
        ShowTooltip(type, maxValue);
        return;
    }

    // The enum's value is the index, so ModeList must follow the order of GameType. A short list
    // or an empty slot gives null.
    const auto index = static_cast<size_t>(type);
    ModeBase* view = index < ModeList.size() ? ModeList[index].Get() : nullptr;
    if (!view) {
        // Without its view the objective must still count and win: a bare counter.
        zk::Log::Error("PanelModeUI: no counter view for objective " + std::to_string(index) +
                       "; counting without one");
        view = &gameObject().scene().CreateObject("ModeBase", &transform()).AddComponent<ModeBase>();
    }
    _currentModeBase = view;
    view->SetActive(true);
    view->Init(maxValue);
    ShowTooltip(type, maxValue);
    // The target and this listener must both be in place before ListenToPlayer: a level-up target
    // of 1 is met by the update made there, and its finish would otherwise go unheard.
    view->FinishCallback.AddListener(*this, [] { GameManager::Instance().Win(); });
    ListenToPlayer(type);
}

void PanelModeUI::ListenToPlayer(GameEnum::GameType type)
{
    DinoController* dino = GameManager::Instance().Dino.Get();
    DinoProfile* profile = dino ? dino->DinoProfile.Get() : nullptr;
    // The subscription is tried once, so the player's profile must exist before Init runs; without
    // it nothing is counted.
    if (!profile) {
        zk::Log::Error("PanelModeUI: no player's zarvok to count for");
        return;
    }
    switch (type) {
    case GameEnum::GameType::KillCitizen:
        // Every prey unit counts: citizens, planes and meat bonus items alike.
        profile->OnKillEnemyCallback.AddListener(*this, [this](bool isMine, int32_t amount) {
            if (isMine)
                UpdateValue(amount);
        });
        break;
    case GameEnum::GameType::KillRival:
        // Atom-bomb kills are reported here too.
        profile->OnKillRivalCallback.AddListener(*this, [this](bool) { UpdateValue(1); });
        break;
    case GameEnum::GameType::LevelUp:
        // The event carries the level reached, not a gain, so it replaces the count. With a target
        // of 5, level 3 shows 3/5 and fills (3 - 1) / (5 - 1), half the bar.
        profile->OnLevelCallback.AddListener(*this, [this](int32_t level) { UpdateValueDirect(level); });
        // Replaces the 0 that the view's Init wrote, as the count starts at level 1.
        UpdateValueDirect(1);
        break;
    case GameEnum::GameType::DestroyBuilding:
        profile->OnDestroyBuildingCallback.AddListener(*this, [this](bool isMine, GameEnum::BuildingType) {
            if (isMine)
                UpdateValue(1);
        });
        break;
    case GameEnum::GameType::FleeBomb:
        profile->FleeBombCallback.AddListener(*this, [this] { UpdateValue(1); });
        break;
    case GameEnum::GameType::Bonus:
        break;
    }
}

void PanelModeUI::ShowTooltip(GameEnum::GameType type, int32_t maxValue)
{
    if (type == GameEnum::GameType::Bonus) {
        TooltipMessageUI::Instance().ShowKey(BonusMessageKey, zk::TextArgs(GameSave::GetCurrentLevel()), BonusMessageTime);
        return;
    }
    if (PopupMission::Exists())
        PopupMission::Instance().Show(type, maxValue);
}

void PanelModeUI::UpdateValue(int32_t val)
{
    // With no view to take it, the update is dropped.
    if (ModeBase* view = _currentModeBase.Get())
        view->UpdateValue(val);
}

void PanelModeUI::UpdateValueDirect(int32_t val)
{
    if (ModeBase* view = _currentModeBase.Get())
        view->UpdateValueDirect(val);
}

} // namespace zarvok
