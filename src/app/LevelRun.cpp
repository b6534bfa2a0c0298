/*
 * Follows one level by listening to its events and reading the player's profile, and keeps the
 * results in its own fields for the report. Update first tries to attach, then copies the
 * profile's numbers each frame and times the settle once an outcome is known. Fill can be called
 * at any moment and reports what has been seen so far.
 */
#include "app/LevelRun.h"

#include "level/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"

namespace zarvok {

void LevelRun::Attach()
{
    // Each early return leaves _attached false, so Update tries again next frame until the
    // manager, the dino and its profile are all there. The flag is set before the listeners are
    // added, so they are added once.
    if (!GameManager::Exists())
        return;
    GameManager& manager = GameManager::Instance();
    DinoController* dino = manager.Dino.Get();
    DinoProfile* profile = dino ? dino->DinoProfile.Get() : nullptr;
    if (!profile)
        return;
    _attached = true;
    profile->OnDestroyBuildingCallback.AddListener(*this, [this](bool mine, GameEnum::BuildingType) {
        if (mine)
            ++_buildings;
    });
    profile->OnDestroyVehicleCallback.AddListener(*this, [this](bool mine) {
        if (mine)
            ++_vehicles;
    });
    profile->OnKillRivalCallback.AddListener(*this, [this](bool mine) {
        if (mine)
            ++_rivals;
    });
    manager.OnLevelEndCallback.AddListener(*this, [this](LevelOutcome outcome) {
        // The first outcome stands; a later end event changes neither the result nor the settle
        // time.
        if (_outcome)
            return;
        _outcome = outcome == LevelOutcome::Win || outcome == LevelOutcome::WinIO ? "win" : "lose";
        zk::Log::Info(std::string("run: the level ended: ") + *_outcome);
    });
}

void LevelRun::Update()
{
    if (!_attached) {
        Attach();
        return;
    }
    if (GameManager::Exists())
        if (DinoController* dino = GameManager::Instance().Dino.Get())
            if (DinoProfile* p = dino->DinoProfile.Get()) {
                // Copied rather than read in Fill, so the last values remain when the level's
                // objects are gone.
                _zarvokLevel = p->CurrentLevel;
                _totalEnemy = p->TotalEnemy;
            }
    // Counted in real seconds: the end screens slow or stop the game's clock.
    if (_outcome && !_finished) {
        _settle += zk::Time::UnscaledDeltaTime();
        if (_settle >= SettleSeconds) {
            // Set before the event, so listeners already see Finished() as true and the event is
            // raised only once.
            _finished = true;
            OnFinished.Invoke();
        }
    }
}

void LevelRun::Fill(RunReport& report) const
{
    report.Outcome = _outcome.value_or("timeout");
    report.ZarvokLevel = _zarvokLevel;
    report.TotalEnemy = _totalEnemy;
    report.BuildingsDestroyed = _buildings;
    report.VehiclesDestroyed = _vehicles;
    report.RivalsKilled = _rivals;
}

} // namespace zarvok
