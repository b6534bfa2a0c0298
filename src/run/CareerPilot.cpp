/*
 * Plays the menu between levels by offering at most one button per tick to the finger, which taps
 * after a reaction time. Update counts matches and ended attempts in every scene, but acts only in
 * the menu scene and while no ad is up. OnMenu then tries popups, login reward, quests, lab and
 * deploy in that order, and the first step that returns true ends the tick. The done flags hold
 * for one visit and are cleared when a different menu instance appears.
 */
#include "run/CareerPilot.h"

#include "app/PopupDeployMode.h"
#include "arena/IoManager.h"
#include "arena/PanelChooseMapUI.h"
#include "arena/PopupMultiPlayerConfig.h"
#include "data/DinoModels.h"
#include "data/GameModels.h"
#include "data/LoginRewardModels.h"
#include "data/QuestModels.h"
#include "framework/PopupConfirm.h"
#include "menu/LoginRewardSlot.h"
#include "menu/PanelUpgradeUI.h"
#include "menu/PopupLoginReward.h"
#include "menu/PopupQuest.h"
#include "menu/PopupReward.h"
#include "menu/QuestSlot.h"
#include "menu/TutorialMenuUI.h"
#include "menu/ZarvokUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "run/LabPolicy.h"
#include "run/LevelRun.h"
#include "run/ScreenPilot.h"
#include "run/UiPaths.h"
#include "vocab/Constants.h"

namespace zarvok {

using ui_paths::Active;
using ui_paths::FindInScene;
using ui_paths::FindNamed;

namespace {

// A day is claimable when the record has reached it and it is still unclaimed: with Day at 3 and
// days 1 and 2 claimed, day 3 gives true and day 4 does not count.
bool LoginClaimable()
{
    for (const LoginRewardConfig& c : LoginRewardModels::LoginRewardList())
        if (c.Day <= LoginRewardModels::GetData().Day && !LoginRewardModels::IsClaim(c.Day))
            return true;
    return false;
}

} // namespace

// Campaign attempts since the last match, for the arena's turn.
void CareerPilot::CountAttempts()
{
    LevelRun* run = Run.Get();
    if (!run)
        return;
    const auto& levels = run->Levels();
    // Entries are read before ended attempts, so a match found in this tick clears the count
    // first, and the attempts that ended since the last tick are then added to zero.
    for (; _entriesSeen < levels.size(); ++_entriesSeen)
        if (levels[_entriesSeen].Arena)
            _sinceArena = 0, ++_matches;
    const int ended = run->CampaignEnded();
    for (; _endedSeen < ended; ++_endedSeen)
        ++_sinceArena;
}

// Clears what lies over the menu before the other steps run. It returns true even while the tap is
// still being waited for, as the result of Press is ignored.
bool CareerPilot::OnPopups()
{
    if (PopupReward::Exists() && PopupReward::Instance().IsShown()) {
        Press(FindNamed(PopupReward::Instance().transform(), "ButtonOk"));
        return true;
    }
    if (PopupConfirm::Exists()) {
        PopupConfirm& confirm = PopupConfirm::Instance();
        if (zk::GameObject* yes = Active(confirm.ButtonYes.Get())) {
            Press(yes);
            return true;
        }
        if (zk::GameObject* no = Active(confirm.ButtonNo.Get())) {
            Press(no);
            return true;
        }
    }
    return false;
}

// Opens the popup, claims slot by slot and closes it, over several ticks. Closing does not set
// _loginDone; the next call finds the popup gone and LoginClaimable decides whether to open it
// again.
bool CareerPilot::OnLogin()
{
    if (_loginDone || !PopupLoginReward::Exists())
        return false;
    PopupLoginReward& popup = PopupLoginReward::Instance();
    if (popup.IsShown()) {
        for (const auto& ref : popup.Slots)
            if (LoginRewardSlot* slot = ref.Get())
                if (zk::GameObject* claim = Active(FindNamed(slot->transform(), "ButtonClaim"))) {
                    Press(claim);
                    return true;
                }
        Press(FindNamed(popup.transform(), "ButtonClose"));
        return true;
    }
    if (!LoginClaimable()) {
        _loginDone = true;
        return false;
    }
    zk::GameObject* button = Active(FindInScene(PopupLoginReward::ButtonLoginName));
    if (!button) {
        _loginDone = true;
        return false;
    }
    Press(button);
    return true;
}

bool CareerPilot::OnQuests()
{
    if (_questsDone || !PopupQuest::Exists())
        return false;
    PopupQuest& popup = PopupQuest::Instance();
    if (popup.IsShown()) {
        for (const auto& ref : popup.Slots())
            if (QuestSlot* slot = ref.Get())
                if (zk::GameObject* claim = Active(slot->ButtonClaim.Get())) {
                    Press(claim);
                    return true;
                }
        // The step ends with the tap on close, not with IsNotify turning false, so quests that
        // still notify afterwards cannot reopen the popup in this visit.
        if (Press(FindNamed(popup.transform(), "ButtonClose")))
            _questsDone = true;
        return true;
    }
    if (!QuestModels::IsNotify()) {
        _questsDone = true;
        return false;
    }
    zk::GameObject* button = Active(FindInScene("ButtonQuest"));
    if (!button) {
        _questsDone = true;
        return false;
    }
    Press(button);
    return true;
}

// Asks NextLabAction afresh on each call and keeps no plan: a purchase shows up in the meat and
// roster read here, and the next action follows from them.
bool CareerPilot::OnLab()
{
    if (_labDone || !ZarvokUI::Exists() || !PanelUpgradeUI::Exists())
        return false;
    ZarvokUI& stage = ZarvokUI::Instance();
    PanelUpgradeUI& lab = PanelUpgradeUI::Instance();
    LabState state{&DinoModels::DinoList(), &DinoModels::GetData(), GameModels::GetGameData().Meat,
                   GameModels::GetGameData().MaxLevel, AdsReady};
    const LabAction action = NextLabAction(state);
    // Browse to the zarvok the step is about, or when done back to the
    // equipped one, which the deploy takes (the arrows wrap around; owned
    // zarvoks equip as they are shown).
    const int32_t target = action.What == LabAction::Kind::None ? DinoModels::GetData().DinoEquipId : action.Id;
    if (stage.IndexId != target) {
        const int count = static_cast<int>(DinoModels::DinoList().size());
        // The steps to the target going forward, wrapped into 0 to count - 1. With 16 zarvoks,
        // from 14 to 1 is (1 - 14 + 16) % 16 = 3, so ButtonNext; from 1 to 14 is 13, more than 8,
        // so ButtonPrev.
        const int forward = (target - stage.IndexId + count) % count;
        Press(FindInScene(forward <= count / 2 ? "ButtonNext" : "ButtonPrev"));
        return true;
    }
    if (action.What == LabAction::Kind::None) {
        if (lab.IsPopupShow()) {
            Press(FindNamed(lab.transform(), "ButtonClose"));
            return true;
        }
        _labDone = true;
        return false;
    }
    // ButtonNext moves the stage off the target, and the browsing above brings it back: with 6
    // wanted and 5 left behind, the stage shows 7 of 16, forward is 15, and the next tap is
    // ButtonPrev.
    if (action.What == LabAction::Kind::Equip) {
        // On the stage but not equipped (a reward equipped another): show it again.
        Press(FindInScene("ButtonNext"));
        return true;
    }
    if (!lab.IsPopupShow()) {
        if (Press(Active(FindInScene("ButtonZarvok"))))
            _labOpened = true;
        return true;
    }
    if (action.What == LabAction::Kind::Unlock) {
        const DinoConfig* c = DinoModels::GetDinoConfig(action.Id);
        const char* offer = c->UnLockType == GameEnum::DinoUnlockType::Meat         ? "ButtonBuyMeat"
                            : c->UnLockType == GameEnum::DinoUnlockType::WatchAds ? "ButtonWatchAds"
                                                                                   : "ButtonUnlockNow";
        if (Press(Active(FindNamed(lab.transform(), offer))))
            zk::Log::Notice("career: zarvok " + std::to_string(action.Id) + " unlocked in the lab");
        return true;
    }
    const bool speed = action.Stat == GameEnum::DinoUpgradeType::Speed;
    Press(Active(FindNamed(lab.transform(), speed ? "ButtonSpeed" : "ButtonPower")));
    return true;
}

// Uses >= so that attempts made before the arena opens still count: with ArenaEvery 5 and 8
// attempts behind it, the first match is due as soon as MaxLevel passes MultiPlayerRequire.
bool CareerPilot::ArenaDue() const
{
    return GameModels::GetGameData().MaxLevel > Constants::MultiPlayerRequire && _sinceArena >= ArenaEvery;
}

// Looks from the innermost screen outwards: the match popup, then the mode popup, then the menu's
// ButtonDeploy. A later tick handles the screen that a tap brings up.
void CareerPilot::OnDeploy()
{
    if (PopupMultiPlayerConfig::Exists() && PopupMultiPlayerConfig::Instance().IsShown()) {
        PopupMultiPlayerConfig& popup = PopupMultiPlayerConfig::Instance();
        // Offline there is no match to play: this one is skipped, the campaign goes on.
        if (Active(popup.PanelCheckInternet.Get())) {
            if (Press(FindNamed(popup.transform(), "ButtonClose"))) {
                zk::Log::Notice("career: no connection for the arena; this match is skipped");
                // The next match waits for another ArenaEvery attempts; _matches stays as it is,
                // so the map's turn is kept.
                _sinceArena = 0;
            }
            return;
        }
        if (PanelChooseMapUI* map = popup.PanelChooseMap.Get(); map && map->gameObject().ActiveInHierarchy()) {
            // Both maps in turn once the second is open.
            const bool map2 = _matches % 2 == 1 && GameModels::GetGameData().MaxLevel > Constants::MultiPlayerMap2;
            Press(Active(FindNamed(map->transform(), map2 ? "ButtonJoinMap2" : "ButtonJoinMap1")));
        }
        return; // matchmaking, or waiting for a connection
    }
    if (PopupDeployMode::Exists() && PopupDeployMode::Instance().PopupBase &&
        PopupDeployMode::Instance().PopupBase->IsShow()) {
        Press(FindNamed(PopupDeployMode::Instance().transform(), ArenaDue() ? "ButtonMultiPlayer" : "ButtonCampaign"));
        return;
    }
    Press(Active(FindInScene("ButtonDeploy")));
}

void CareerPilot::OnMenu()
{
    ZarvokUI* menu = ZarvokUI::Exists() ? &ZarvokUI::Instance() : nullptr;
    if (_menu.Get() != menu) {
        _menu = menu;
        _loginDone = _questsDone = _labDone = _labOpened = false;
    }
    LevelRun* run = Run.Get();
    if (!menu || (run && !run->WantsAnotherLevel()))
        return;
    // The first visit's pointing hand covers the menu; its tap deploys level 1.
    if (TutorialMenuUI::Exists() && TutorialMenuUI::Instance().IsShowing()) {
        Press(Active(TutorialMenuUI::Instance().HandTutorialPlay.Get()));
        return;
    }
    // The lab comes after the claims, so it works from the meat and roster they leave; the deploy
    // runs only when all four return false.
    if (OnPopups() || OnLogin() || OnQuests() || OnLab())
        return;
    OnDeploy();
}

void CareerPilot::Update()
{
    _finger.Tick(zk::Time::UnscaledDeltaTime());
    CountAttempts();
    if (ScreenPilot::AdOnScreen()) {
        _finger.Wait();
        return;
    }
    if (zk::SceneManager::ActiveName() == Constants::MenuScene)
        OnMenu();
}

} // namespace zarvok
