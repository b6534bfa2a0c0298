/*
 * Plays the screens between and around levels by looking, each frame, at what is shown and
 * pressing at most one button. Update picks the scene, then tries the screens in a fixed order,
 * and a handler that returns true has dealt with the frame. Presses that must not be repeated are
 * remembered in flags kept between frames, together with the result screen they belong to.
 * LevelRun says whether more levels are wanted and is told through PilotDone when the pilot has
 * finished.
 */
#include "run/ScreenPilot.h"

#include "app/PopupDeployMode.h"
#include "arena/IoManager.h"
#include "arena/PanelChooseMapUI.h"
#include "arena/PopupLoseIO.h"
#include "arena/PopupMultiPlayerConfig.h"
#include "arena/PopupWinIO.h"
#include "data/GameModels.h"
#include "level/PopupLose.h"
#include "level/PopupMission.h"
#include "level/PopupPause.h"
#include "level/PopupRevive.h"
#include "level/PopupWin.h"
#include "level/UiManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/Services.h"
#include "run/GiveUpRule.h"
#include "run/LevelRun.h"
#include "run/UiPaths.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"

#include <string>

namespace zarvok {
using ui_paths::Active;
using ui_paths::FindNamed;

bool ScreenPilot::AdOnScreen()
{
    // The cast yields null for any other ad service, which then counts as no ad on screen.
    const auto* local = dynamic_cast<const zk::LocalAdService*>(&zk::Services::Ads());
    return local && local->IsShowingAd();
}

bool ScreenPilot::OnMission()
{
    // Exists is asked before Instance, here and for the other popups, so that a screen absent from
    // the scene is passed over.
    if (!PopupMission::Exists() || !PopupMission::Instance().IsShown())
        return false;
    PopupMission& mission = PopupMission::Instance();
    Press(FindNamed(mission.transform(), "ButtonClose"));
    return true;
}

bool ScreenPilot::OnRevive()
{
    if (!PopupRevive::Exists() || !PopupRevive::Instance().IsShown()) {
        // Cleared whenever this check finds the offer hidden, so a later offer gets a press of its
        // own.
        _revivePressed = false;
        return false;
    }
    PopupRevive& revive = PopupRevive::Instance();
    if (TakeAds) {
        // Pressed once per offer. The flag stays false while Press still returns false, so the
        // attempt is repeated on the next frame.
        if (!_revivePressed)
            _revivePressed = Press(Active(FindNamed(revive.transform(), "ButtonRevive")));
        return true; // the ad's reward closes the offer; the countdown does otherwise
    }
    Press(Active(revive.NoThanks.Get()));
    return true;
}

// Works through the screen one step per frame: tripling ad, claim, then either the end of the run
// or the button that leads on. A step whose Press returned false is tried again on the next frame.
bool ScreenPilot::OnResult(bool won)
{
    zk::GameObject& screen = won ? PopupWin::Instance().gameObject() : PopupLose::Instance().gameObject();
    // A different screen object means a new result, so the flags and the ad clock start over.
    // Without this the flags of the last result would suppress the presses on this one.
    if (_screen.Get() != &screen) {
        _screen = &screen;
        _x3Pressed = _claimPressed = _moveOnPressed = false;
        _waitingForAd = 0.0f;
    }
    zk::GameObject* x3 = Active(won ? PopupWin::Instance().ButtonX3.Get() : PopupLose::Instance().ButtonX3.Get());
    if (TakeAds && x3) {
        if (!_x3Pressed) {
            _x3Pressed = Press(x3);
            return true;
        }
        // The button hides itself once the reward is paid.
        _waitingForAd += zk::Time::UnscaledDeltaTime();
        if (_waitingForAd < AdPatienceSeconds)
            return true;
    }
    if (won && !_claimPressed) {
        if (zk::GameObject* claim = Active(PopupWin::Instance().ButtonClaim.Get())) {
            _claimPressed = Press(claim);
            return true;
        }
    }
    LevelRun* run = Run.Get();
    // After the last level there is no next one: its next button leads to the menu.
    const bool lastLevel = won && GameSave::GetCurrentLevel() >= Constants::MaxLevel;
    // Checked after the ad and the claim, so the last result of a run is still collected before
    // the pilot stops.
    if (run && (!run->WantsAnotherLevel() || lastLevel)) {
        run->PilotDone();
        return true;
    }
    // A career goes back through the menu (its rewards, the lab, the deploy).
    const char* moveOn = Career ? "ButtonMenu" : won ? "ButtonNext" : "ButtonReplay";
    if (!_moveOnPressed)
        _moveOnPressed = Press(FindNamed(screen.transform(), moveOn));
    return true;
}

bool ScreenPilot::OnArenaResults()
{
    // The loss screen is handled before the results list, and the run is judged finished at the
    // list, not here.
    if (PopupLoseIO::Exists() && PopupLoseIO::Instance().IsShown()) {
        Press(FindNamed(PopupLoseIO::Instance().transform(), "ButtonContinue"));
        return true;
    }
    if (!PopupWinIO::Exists() || !PopupWinIO::Instance().IsShown())
        return false;
    LevelRun* run = Run.Get();
    if (run && !run->WantsAnotherLevel()) {
        run->PilotDone();
        return true;
    }
    Press(FindNamed(PopupWinIO::Instance().transform(), "ButtonBack"));
    return true;
}

// Decides once per attempt, then keeps pressing over the following frames: first the pause button,
// and once the pause screen is shown, its menu button.
bool ScreenPilot::OnGiveUp()
{
    LevelRun* run = Run.Get();
    if (!Career || GiveUpAfter <= 0.0 || !run || run->Levels().empty() ||
        GameSave::GameMode != GameEnum::GameMode::Campaign)
        return false;
    const LevelResult& attempt = run->Levels().back();
    // An attempt already won or lost has its result screen on the way.
    if (attempt.Arena || attempt.Outcome != "timeout")
        return false;
    // The entry count identifies the attempt. With three entries the decision stores 3, and later
    // frames skip both the rule and the log line; a fourth entry makes the counts differ and the
    // rule is asked again. The initial 0 cannot match, since an empty list has already returned.
    if (_givingUp != run->Levels().size()) {
        const give_up::Reason why = give_up::Why(attempt.Seconds, GiveUpAfter);
        if (why == give_up::Reason::None)
            return false;
        _givingUp = run->Levels().size();
        zk::Log::Notice("autoplay: level " + std::to_string(attempt.Level) + ", attempt " +
                        std::to_string(attempt.Attempt) + ", given up after " +
                        std::to_string(static_cast<int>(attempt.Seconds)) + " s: " + give_up::Describe(why));
    }
    if (PopupPause::Exists() && PopupPause::Instance().IsShown())
        Press(FindNamed(PopupPause::Instance().transform(), "ButtonMenu"));
    else if (UiManager::Exists())
        Press(Active(UiManager::Instance().ButtonPause.Get()));
    return true;
}

// Back in the menu after an arena match, with another one wanted: deploy,
// the arena, the same map; the matchmaking then deploys by itself.
void ScreenPilot::OnMenu()
{
    LevelRun* run = Run.Get();
    if (!run || !run->WantsAnotherLevel() || run->Levels().empty() || !run->Levels().back().Arena)
        return;
    // The screens are checked from the furthest step back to the first: map choice, mode choice,
    // then the deploy button. Each frame thus continues from wherever the menu has got to.
    if (PopupMultiPlayerConfig::Exists() && PopupMultiPlayerConfig::Instance().IsShown()) {
        PopupMultiPlayerConfig& popup = PopupMultiPlayerConfig::Instance();
        if (PanelChooseMapUI* map = popup.PanelChooseMap.Get(); map && map->gameObject().ActiveInHierarchy())
            Press(Active(FindNamed(map->transform(), IoManager::MapId == 2 ? "ButtonJoinMap2" : "ButtonJoinMap1")));
        return; // matchmaking, or waiting for a connection
    }
    if (PopupDeployMode::Exists() && PopupDeployMode::Instance().PopupBase &&
        PopupDeployMode::Instance().PopupBase->IsShow()) {
        // The arena needs a level above the constant: were it 5, a MaxLevel of 5 would end the run
        // here and 6 would go on, which is why the message adds 1.
        if (GameModels::GetGameData().MaxLevel <= Constants::MultiPlayerRequire) {
            zk::Log::Warning("autoplay: the arena is closed below level " +
                             std::to_string(Constants::MultiPlayerRequire + 1) + "; no next match");
            run->PilotDone();
            return;
        }
        Press(FindNamed(PopupDeployMode::Instance().transform(), "ButtonMultiPlayer"));
        return;
    }
    for (zk::GameObject* root : zk::SceneManager::Active().Roots())
        if (zk::GameObject* deploy = FindNamed(root->transform(), "ButtonDeploy")) {
            // The search ends at the first root holding the name, even if that button is inactive
            // at the moment.
            Press(Active(deploy));
            return;
        }
}

void ScreenPilot::Update()
{
    _finger.Tick(zk::Time::UnscaledDeltaTime());
    if (AdOnScreen()) {
        _finger.Wait();
        return;
    }
    if (zk::SceneManager::ActiveName() == Constants::MenuScene) {
        if (!Career) // a career's own pilot plays the menu
            OnMenu();
        return;
    }
    // The other screens live in the game scene; elsewhere there is nothing to press.
    if (zk::SceneManager::ActiveName() != Constants::GameScene)
        return;
    // Results come before the revive offer and the mission screen, and giving up comes last, so an
    // attempt is abandoned only when none of those screens is up.
    if (OnArenaResults())
        return;
    if (PopupWin::Exists() && PopupWin::Instance().IsShown()) {
        OnResult(true);
        return;
    }
    if (PopupLose::Exists() && PopupLose::Instance().IsShown()) {
        OnResult(false);
        return;
    }
    if (OnRevive() || OnMission())
        return;
    OnGiveUp();
}

} // namespace zarvok
