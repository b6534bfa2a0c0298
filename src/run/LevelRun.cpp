#include "run/LevelRun.h"

#include "level/GameManager.h"
#include "level/PopupLose.h"
#include "level/PopupWin.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"

namespace zarvok {

void LevelRun::Attach(GameManager& manager)
{
    DinoController* dino = manager.Dino.Get();
    DinoProfile* profile = dino ? dino->DinoProfile.Get() : nullptr;
    if (!profile)
        return; // the level is not set up yet
    _manager = &manager;
    _openResult.clear();
    _pilotDone = false;
    LevelResult& result = _levels.emplace_back();
    result.Level = GameSave::GetCurrentLevel();
    const size_t index = _levels.size() - 1;
    profile->OnDestroyBuildingCallback.AddListener(*this, [this, index](bool mine, GameEnum::BuildingType) {
        if (mine)
            ++_levels[index].BuildingsDestroyed;
    });
    profile->OnDestroyVehicleCallback.AddListener(*this, [this, index](bool mine) {
        if (mine)
            ++_levels[index].VehiclesDestroyed;
    });
    profile->OnKillRivalCallback.AddListener(*this, [this, index](bool mine) {
        if (mine)
            ++_levels[index].RivalsKilled;
    });
    manager.OnLevelEndCallback.AddListener(*this, [this, index](LevelOutcome outcome) {
        LevelResult& r = _levels[index];
        if (r.Outcome != "timeout")
            return;
        r.Outcome = outcome == LevelOutcome::Win || outcome == LevelOutcome::WinIO ? "win" : "lose";
        zk::Log::Notice("run: level " + std::to_string(r.Level) + " ended: " + r.Outcome);
    });
}

std::string LevelRun::ResultOnScreen()
{
    if (PopupWin::Exists() && PopupWin::Instance().IsShown())
        return "PopupWin";
    if (PopupLose::Exists() && PopupLose::Instance().IsShown())
        return "PopupLose";
    return {};
}

void LevelRun::Track()
{
    GameManager& manager = *_manager.Get();
    if (DinoController* dino = manager.Dino.Get())
        if (DinoProfile* p = dino->DinoProfile.Get()) {
            LevelResult& r = _levels.back();
            r.ZarvokLevel = p->CurrentLevel;
            r.TotalEnemy = p->TotalEnemy;
        }
    std::string open = ResultOnScreen();
    if (!open.empty() && _openResult.empty()) {
        ++_resultsShown;
        zk::Log::Info("run: " + open + " is open");
    }
    _openResult = std::move(open);
}

void LevelRun::Update()
{
    if (zk::SceneManager::ActiveName() == Constants::GameScene && GameManager::Exists() &&
        GameManager::Instance().IsSetupFailed() && !_setupFailed) {
        _setupFailed = true;
        zk::Log::Error("run: the level cannot be played; the run ends");
        if (EndOnResult && !_finished) {
            _finished = true;
            OnFinished.Invoke();
        }
        return;
    }
    if (zk::SceneManager::ActiveName() == Constants::GameScene && GameManager::Exists() &&
        _manager.Get() != &GameManager::Instance())
        Attach(GameManager::Instance());
    if (!_manager) {
        // Out of the levels and into the menu: nothing is left to play.
        if (EndOnResult && !_finished && _resultsShown > 0 && zk::SceneManager::ActiveName() == Constants::MenuScene) {
            _finished = true;
            OnFinished.Invoke();
        }
        return;
    }
    Track();
    if (_finished || !EndOnResult || _openResult.empty())
        return;
    // With a pilot, it says when it is done (it knows when no next level is left).
    if (WaitForPilot ? !_pilotDone : WantsAnotherLevel())
        return;
    _finished = true;
    OnFinished.Invoke();
}

void LevelRun::Fill(RunReport& report) const
{
    report.Levels = _levels;
    report.Popup = _openResult;
    if (!_levels.empty())
        report.Last = _levels.back();
}

} // namespace zarvok
