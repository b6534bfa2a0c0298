#include "run/LevelRun.h"

#include "arena/IoManager.h"
#include "arena/PopupLoseIO.h"
#include "arena/PopupWinIO.h"
#include "arena/RankUI.h"
#include "city/LevelSpawnAtomBomb.h"
#include "data/DinoModels.h"
#include "data/GameModels.h"
#include "level/GameManager.h"
#include "level/PopupLose.h"
#include "level/PopupWin.h"
#include "level/RoomManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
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
    if (_inAttempt)
        Left(); // a scene that followed the last one at once
    _manager = &manager;
    _openResult.clear();
    _pilotDone = false;
    LevelResult& result = _levels.emplace_back();
    result.Arena = GameSave::GameMode == GameEnum::GameMode::MultiPlayer;
    result.Level = result.Arena ? 0 : GameSave::GetCurrentLevel();
    result.Map = result.Arena ? IoManager::MapId : 0;
    // Which try at this level, or which match, this is.
    result.Attempt = 0;
    for (const LevelResult& before : _levels)
        if (before.Arena == result.Arena && before.Level == result.Level)
            ++result.Attempt;
    result.Day = CareerDay;
    result.ZarvokId = DinoModels::GetData().DinoEquipId;
    if (const DinoOwner* owner = DinoModels::GetDinoOwner(result.ZarvokId)) {
        result.PowerStep = owner->UpgradePowerIndex;
        result.SpeedStep = owner->UpgradeSpeedIndex;
        if (const DinoConfig* c = DinoModels::GetDinoConfig(result.ZarvokId)) {
            result.Power = c->PowerAt(result.PowerStep).Value;
            result.Speed = c->SpeedAt(result.SpeedStep).Value;
        }
    }
    result.MeatBefore = result.MeatAfter = GameModels::GetGameData().Meat;
    _startedAt = zk::Time::UnscaledSeconds();
    _resultReached = false;
    _inAttempt = true;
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
    profile->OnDownPlaneCallback.AddListener(*this, [this, index] { ++_levels[index].PlanesDowned; });
    profile->OnItemSupportCallback.AddListener(*this, [this, index](GameEnum::ItemSupportType type) {
        const auto k = static_cast<size_t>(type);
        if (k < _levels[index].ItemsTaken.size())
            ++_levels[index].ItemsTaken[k];
    });
    profile->OnItemBonusCallback.AddListener(*this, [this, index](int32_t) { ++_levels[index].BonusItemsTaken; });
    profile->FleeBombCallback.AddListener(*this, [this, index] { ++_levels[index].BombsExploded; });
    manager.OnLevelEndCallback.AddListener(*this, [this, index](LevelOutcome outcome) {
        LevelResult& r = _levels[index];
        if (r.Outcome != "timeout")
            return;
        r.Outcome = outcome == LevelOutcome::Win || outcome == LevelOutcome::WinIO ? "win" : "lose";
        zk::Log::Notice("run: " + (r.Arena ? "arena map " + std::to_string(r.Map) : "level " + std::to_string(r.Level)) +
                      " ended: " + r.Outcome);
    });
}

std::string LevelRun::ResultOnScreen()
{
    if (PopupWin::Exists() && PopupWin::Instance().IsShown())
        return "PopupWin";
    if (PopupLose::Exists() && PopupLose::Instance().IsShown())
        return "PopupLose";
    if (PopupWinIO::Exists() && PopupWinIO::Instance().IsShown())
        return "PopupWinIO";
    if (PopupLoseIO::Exists() && PopupLoseIO::Instance().IsShown())
        return "PopupLoseIO";
    return {};
}

// The participants' places and levels as the match ended.
void LevelRun::RecordArena(LevelResult& r)
{
    r.Roster.clear();
    for (const auto& ref : RoomManager::Instance().DinoProfiles)
        if (const DinoProfile* p = ref.Get()) {
            r.Roster.push_back({p->UserInfo.UserName, p->UserInfo.CountryCode, p->CurrentLevel, p->RankIndex + 1});
            if (p->IsMine)
                r.Rank = p->RankIndex + 1;
        }
    if (RankUI::Exists())
        r.RivalsDead = RankUI::Instance().TotalKill();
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
    if (LevelSpawnAtomBomb::Exists())
        _levels.back().BombsDropped = LevelSpawnAtomBomb::Instance().Dropped();
    std::string open = ResultOnScreen();
    // Until its result screen opens, an attempt's time runs (a run may end in the middle of one).
    if (_openResult.empty() && open.empty() && !_resultReached)
        _levels.back().Seconds = zk::Time::UnscaledSeconds() - _startedAt;
    // What the result screens paid (the tripling included) stays in the balance when the level is left.
    if (!open.empty())
        _levels.back().MeatAfter = GameModels::GetGameData().Meat;
    // A match's loss screen leads on to its results list: one result, two screens.
    if (!open.empty() && open != _openResult && _levels.back().Arena)
        RecordArena(_levels.back());
    if (!open.empty() && open != _openResult) {
        if (!_resultReached)
            _levels.back().Seconds = zk::Time::UnscaledSeconds() - _startedAt;
        _resultReached = true;
        if (open != "PopupLoseIO")
            ++_resultsShown;
        if (!_levels.back().Arena)
            ++_campaignResults;
        zk::Log::Info("run: " + open + " is open");
    }
    _openResult = std::move(open);
}

void LevelRun::Left()
{
    _inAttempt = false;
    if (_resultReached || _levels.empty())
        return;
    LevelResult& r = _levels.back();
    r.Outcome = "abandoned";
    r.MeatAfter = GameModels::GetGameData().Meat; // what leaving paid, if anything
    if (!r.Arena)
        ++_campaignAbandoned;
    zk::Log::Notice("run: " + (r.Arena ? "arena map " + std::to_string(r.Map) : "level " + std::to_string(r.Level)) +
                    " left before its end: abandoned");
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
        if (_inAttempt)
            Left();
        // Out of the levels and into the menu: nothing is left to play, unless
        // the pilot goes from there into the next arena match. A career ends
        // there only when its last attempt was abandoned (a result screen ends it otherwise).
        const bool nextMatch = WaitForPilot && WantsAnotherLevel() && !_levels.empty() && _levels.back().Arena;
        const bool inMenu = zk::SceneManager::ActiveName() == Constants::MenuScene;
        if (EndOnResult && !_finished && inMenu &&
            (Career ? CareerDone() : _resultsShown > 0 && !nextMatch)) {
            _finished = true;
            OnFinished.Invoke();
        }
        return;
    }
    Track();
    // An arena run ends on the results list, not on the loss screen before it.
    if (_finished || !EndOnResult || _openResult.empty() || _openResult == "PopupLoseIO")
        return;
    // With a pilot, it says when it is done (it knows when no next level is left).
    if (WaitForPilot ? !_pilotDone : WantsAnotherLevel())
        return;
    _finished = true;
    OnFinished.Invoke();
}

bool LevelRun::CampaignWon() const
{
    for (auto it = _levels.rbegin(); it != _levels.rend(); ++it)
        if (!it->Arena)
            return it->Level >= Constants::MaxLevel && it->Outcome == "win";
    return false;
}

bool LevelRun::CareerDone() const { return CampaignEnded() >= LevelsWanted || CampaignWon(); }

bool LevelRun::WantsAnotherLevel() const
{
    return Career ? !CareerDone() : _resultsShown < LevelsWanted;
}

void LevelRun::Fill(RunReport& report) const
{
    report.Levels = _levels;
    report.Popup = _openResult;
    if (!_levels.empty())
        report.Last = _levels.back();
}

} // namespace zarvok
