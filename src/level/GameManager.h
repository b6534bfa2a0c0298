#pragma once
// Runs one level of the game scene: loads the level template, creates the
// player's zarvok and the rivals, starts play, and is the only place where a
// level ends (Win, Lose and Revive in the campaign, WinIO and LoseIO in the
// arena): the actors freeze, the level's timed activity stops and the right
// result screen opens after a short wait.

#include "framework/SingletonGame.h"
#include "platform/core/Event.h"
#include "platform/resources/Resources.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarvok {

class DinoController;
class EnemyController;
class LevelManager;

// How a level ended, as reported by OnLevelEndCallback.
enum class LevelOutcome : int32_t { Win = 0, Lose = 1, WinIO = 2, LoseIO = 3 };

class GameManager : public SingletonGame<GameManager> {
public:
    static constexpr float LoseDelay = 1.0f;
    static constexpr float ArenaEndDelay = 2.0f;
    static constexpr int TargetFrameRate = 60;

    // Revives still offered in this level.
    int32_t NumberRevive = 1;
    // The player's zarvok templates, indexed by roster id.
    std::vector<const zk::Template*> DinoList;
    // The rival templates, indexed by LevelDinoConfig::DinoSkinId.
    std::vector<const zk::Template*> RivalList;
    zk::Ref<DinoController> Dino;
    // The rivals in play, in creation order.
    std::vector<zk::Ref<DinoController>> RivalSpawnList;
    zk::Ref<LevelManager> CurrentLevel;
    // Set once the level has been lost; blocks every later end.
    bool IsEndGame = false;

    // Raised when an end is accepted (a second Win after a Win is raised again).
    zk::Event<LevelOutcome> OnLevelEndCallback;

    void LoadMap();
    void LoadPlayer(int id);
    void LoadRival();
    void LoadEnemy();
    void StartGame();

    void Win();
    void Lose();
    void Revive();
    void WinIO();
    void LoseIO();

    // A level whose template or data are broken is not set up: nothing starts,
    // and every problem is logged and kept here for the scene to show.
    bool IsSetupFailed() const { return !_setupErrors.empty(); }
    const std::vector<std::string>& SetupErrors() const { return _setupErrors; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SetupFailed(std::string error);
    void FreezePlayer();
    void FreezeRivals();
    void FreezeCitizens();
    void StopBombs();
    void StopScheduler();
    void CloseMission();
    zk::Routine LoseRoutine();
    zk::Routine ArenaEndRoutine(bool won);

    std::vector<std::string> _setupErrors;
    std::vector<EnemyController*> _citizenScratch; // reused by every freeze
};

} // namespace zarvok
