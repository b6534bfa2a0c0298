/*
 * Sets a level up in stages and later ends it. Awake loads the map, the player's zarvok and the
 * rivals in that order, since the later stages read CurrentLevel; Start adds the citizens and
 * begins play. A recorded setup error stops the stages that follow. Deaths arrive through Revive,
 * which offers another try or passes on to Lose or LoseIO. The end methods stop the actors and
 * timed activity, bring up a result screen and then raise OnLevelEndCallback.
 */
#include "level/GameManager.h"

#include "app/GameAnalytic.h"
#include "city/EnemyController.h"
#include "city/EnemyScheduler.h"
#include "city/LevelSpawnEnemy.h"
#include "city/PlayerTarget.h"
#include "common/sound/SoundUtils.h"
#include "common/TemplateUtils.h"
#include "data/DinoModels.h"
#include "data/QuestManager.h"
#include "level/LevelHooks.h"
#include "level/LevelManager.h"
#include "level/LevelRegistry.h"
#include "level/LevelTable.h"
#include "level/MissionCompletedUI.h"
#include "level/PanelModeUI.h"
#include "level/PopupLose.h"
#include "level/PopupMission.h"
#include "level/PopupRevive.h"
#include "level/RoomManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "rival/DinoRivalMovement.h"
#include "vocab/GameSave.h"
#include "zarvok/CameraController.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"
#include "zarvok/DinoScreamUI.h"
#include "zarvok/PanelLevelUpUI.h"

namespace zarvok {
namespace {

bool IsArena() { return GameSave::GameMode == GameEnum::GameMode::MultiPlayer; }

// A zarvok from `t` standing at `position`; placed before its components
// wake, as a copy made at a point would be.
DinoController* CreateZarvok(const zk::Template& t, zk::Scene& scene, Vec3 position)
{
    zk::GameObject* go = nullptr;
    {
        zk::ConstructionScope scope;
        go = &t.Instantiate(scene);
        go->transform().SetPositionAndRotation(position, zk::IdentityQuat());
    }
    // Gives nullptr when the template's root has no DinoController; both callers turn that into a
    // setup error.
    return go->GetComponent<DinoController>();
}

// The template at `index`, or nullptr when there is none there.
const zk::Template* TemplateAt(const std::vector<const zk::Template*>& list, int index)
{
    // An empty slot in the list also gives nullptr, so callers treat it like an index out of
    // range.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

} // namespace

namespace {
// The seams through which the city and the zarvoks reach the level's manager.
// Never make a game manager: that would try to load a level.
bool FindPlayer(zk::Vec3& out)
{
    if (!GameManager::Exists())
        return false;
    DinoController* dino = GameManager::Instance().Dino.Get();
    if (!dino)
        return false;
    // `out` is written only on success; a caller that gets false keeps its old value.
    out = dino->transform().Position();
    return true;
}

void OfferRevive()
{
    if (GameManager::Exists())
        GameManager::Instance().Revive();
}

// Set before any scene exists, so every game manager is reachable through them.
[[maybe_unused]] const bool SeamsSet = (PlayerTarget::Find = &FindPlayer, DinoController::OnPlayerDeath = &OfferRevive, true);
} // namespace

void GameManager::Awake()
{
    MonoBase::Awake();
    RivalSpawnList.clear();
    LoadMap();
    // IsSetupFailed is asked before each stage: an error in LoadMap skips both zarvok stages, and
    // one in LoadPlayer skips the rivals.
    if (!IsSetupFailed())
        LoadPlayer(DinoModels::GetData().DinoEquipId);
    if (!IsSetupFailed())
        LoadRival();
    zk::Time::SetTargetFrameRate(TargetFrameRate);
}

void GameManager::Start()
{
    // Awake may have stopped halfway, leaving no level or no player, so neither play nor the
    // analytics calls begin.
    if (IsSetupFailed())
        return;
    // The citizens are spawned first because StartGame then sets them moving.
    LoadEnemy();
    StartGame();
    GameAnalytic::PlayLevelFunnel();
    GameAnalytic::PlayLevel();
}

// Records a problem without stopping the caller, which either returns by itself or carries on to
// collect more. A single entry is enough to make IsSetupFailed true.
void GameManager::SetupFailed(std::string error)
{
    // Logged before the push, because the move leaves `error` without its text.
    zk::Log::Error("GameManager: the level cannot be set up: " + error);
    _setupErrors.push_back(std::move(error));
}

// ---- start-up

void GameManager::LoadMap()
{
    const std::optional<std::string> current = CurrentLevelName();
    // Outside the arena a missing name adds no error here; with CurrentLevel empty, LoadPlayer
    // records one.
    if (!current) {
        if (IsArena())
            SetupFailed("no arena roster to name the map");
        return;
    }
    const std::string& name = *current;
    zk::GameObject* root = TemplateUtils::LoadTemplate(name, true, nullptr);
    if (!root) {
        SetupFailed("no level template named \"" + name + "\"");
        return;
    }
    LevelManager* level = root->GetComponentInChildren<LevelManager>(true);
    if (!level) {
        SetupFailed("the template \"" + name + "\" has no LevelManager");
        return;
    }
    CurrentLevel = level;
    level->Load();

    RoomManager& room = RoomManager::Instance();
    // The count includes the player. With four participants CheckSetup gets (4, 3) in the campaign
    // and (1, 3) in the arena; zero is turned away first, as it would ask for -1 rivals.
    const int users = static_cast<int>(room.RoomInfo.UserList.size());
    if (users == 0) {
        SetupFailed("no participants");
        return;
    }
    // Arena rivals get their settings from the roster; only the player's are level data there.
    for (std::string& problem : level->CheckSetup(IsArena() ? 1 : users, users - 1))
        SetupFailed(std::move(problem));
    // Every template the rivals need, before any zarvok is made.
    const auto templates = static_cast<int>(RivalList.size());
    // Problems are collected without returning, so one load reports every rival that lacks a
    // template.
    for (const UserInfo& rival : room.GetRivalList()) {
        const LevelDinoConfig* config = IsArena() ? nullptr : level->GetDinoInfo(rival.UserId);
        const int skin = config ? config->DinoSkinId : -1;
        // A skin of -1 means LoadRival picks at random, which only needs a list that is not empty.
        // A fixed skin needs its own entry: with three templates, 2 passes and 3 is an error. A
        // campaign rival without a config also counts as -1 here.
        if (skin == -1 ? templates == 0 : !TemplateAt(RivalList, skin))
            SetupFailed("no rival template " + std::to_string(skin) + " for rival " + std::to_string(rival.UserId));
    }
    // Too few colours only earns a warning; the level still starts.
    if (room.ColorList.size() < static_cast<size_t>(users))
        zk::Log::Warning("GameManager: " + std::to_string(room.ColorList.size()) + " colours for " +
                         std::to_string(users) + " participants; the rest show white");
}

void GameManager::LoadPlayer(int id)
{
    // The old zarvok goes before any check, so a load that fails leaves Dino empty rather than
    // pointing at the previous one.
    if (DinoController* old = Dino.Get())
        gameObject().scene().Destroy(old->gameObject());
    Dino.Reset();

    LevelManager* level = CurrentLevel.Get();
    const UserInfo* user = RoomManager::Instance().GetMineInfo();
    if (!level || !user) {
        SetupFailed("no level or no player to create a zarvok for");
        return;
    }
    // Must come before the creation below, which indexes DinoList with `id` and dereferences the
    // entry unchecked.
    if (!TemplateAt(DinoList, id)) {
        SetupFailed("no zarvok template for roster id " + std::to_string(id));
        return;
    }
    const LevelDinoConfig* config = level->GetDinoInfo(user->UserId);
    if (!config) {
        SetupFailed("no DinoConfigList entry for the player");
        return;
    }
    // A level without a DinoPosition puts the player at the origin.
    const Vec3 at = level->DinoPosition ? level->DinoPosition->transform().Position() : Vec3(0.0f);
    DinoController* dino = CreateZarvok(*DinoList[static_cast<size_t>(id)], gameObject().scene(), at);
    if (dino)
        dino->Init(*user, *config);
    if (!dino || !dino->DinoProfile) {
        SetupFailed("the zarvok template for roster id " + std::to_string(id) + " has no DinoController/DinoProfile");
        return;
    }
    // Dino is set only once the zarvok has its profile, so StartGame can dereference DinoProfile
    // after checking Dino alone.
    Dino = dino;
    CameraController::Instance().SetTarget(dino->transform());
    // The player's profile is added before those of the rivals, because LoadRival runs later.
    RoomManager::Instance().AddProfile(*dino->DinoProfile);
}

// Creates the rivals in roster order. The first failure ends the loop; rivals already made stay in
// the scene and in RivalSpawnList, but the recorded error keeps Start from running them.
void GameManager::LoadRival()
{
    LevelManager* level = CurrentLevel.Get();
    if (!level)
        return;
    RoomManager& room = RoomManager::Instance();
    for (const UserInfo& rival : room.GetRivalList()) {
        LevelDinoConfig config;
        int skin = -1;
        if (IsArena()) {
            // LoadMap has already refused an empty RivalList, so there is at least one template to
            // draw from.
            skin = zk::Random::Range(0, static_cast<int>(RivalList.size()));
            // The drawn skin is kept only in the local `skin`; the config handed to Init still
            // says -1.
            config.DinoSkinId = -1;
            config.UserId = rival.UserId;
            // Asked once per rival, so the roster can give each one a different threshold.
            config.EnemyToNextLevel = LevelHooks::ArenaRoster ? LevelHooks::ArenaRoster->GetEnemyToNextLevel() : 0;
        } else {
            const LevelDinoConfig* found = level->GetDinoInfo(rival.UserId);
            if (!found) {
                SetupFailed("no DinoConfigList entry for rival " + std::to_string(rival.UserId));
                return;
            }
            // Works on a copy, so the level's own entry is not changed.
            config = *found;
            skin = config.DinoSkinId;
            if (skin == -1)
                skin = zk::Random::Range(0, static_cast<int>(RivalList.size()));
        }
        if (!TemplateAt(RivalList, skin)) {
            SetupFailed("no rival template " + std::to_string(skin) + " for rival " + std::to_string(rival.UserId));
            return;
        }
        // Each rival takes one point from the level; nullptr means that none is left.
        zk::GameObject* point = level->GetRivalPosition();
        if (!point) {
            SetupFailed("no spawn point left for rival " + std::to_string(rival.UserId));
            return;
        }
        DinoController* dino = CreateZarvok(*RivalList[static_cast<size_t>(skin)], gameObject().scene(),
                                            point->transform().Position());
        if (dino)
            dino->Init(rival, config);
        if (!dino || !dino->DinoProfile) {
            SetupFailed("rival template " + std::to_string(skin) + " has no DinoController/DinoProfile");
            return;
        }
        // Rivals are held still here until StartGame lets them all run together.
        if (auto* movement = dino->gameObject().GetComponent<DinoRivalMovement>())
            movement->Run(false);
        // StartGame and FreezeRivals reach rivals only through this list, so a rival left out
        // would neither start nor freeze.
        RivalSpawnList.emplace_back(dino);
        room.AddProfile(*dino->DinoProfile);
    }
}

void GameManager::LoadEnemy()
{
    LevelSpawnEnemy& spawner = LevelSpawnEnemy::Instance();
    for (int32_t i = 0; i < spawner.MaxEnemy; ++i)
        spawner.SpawnSingle(true);
}

void GameManager::StartGame()
{
    LevelManager* level = CurrentLevel.Get();
    DinoController* dino = Dino.Get();
    if (!level || !level->LevelGameType || !dino)
        return;
    const GameEnum::GameType type = level->LevelGameType->GameType;
    if (type == GameEnum::GameType::Bonus)
        SoundUtils::Bonus();
    else
        SoundUtils::CrowdChaos();
    SoundUtils::DinoScream();

    LevelSpawnEnemy::Instance().StartMoveEnemy();
    // Undoes the Run(false) from LoadRival; a rival destroyed since then has an empty handle and
    // is skipped.
    for (const auto& r : RivalSpawnList)
        if (DinoController* rival = r.Get())
            if (auto* movement = rival->gameObject().GetComponent<DinoRivalMovement>())
                movement->Run(true);

    PanelLevelUpUI::Instance().Init();
    // The arena shows its rank list in place of the objective panel, and nothing if the hook is
    // unset.
    if (IsArena()) {
        if (LevelHooks::ShowRankList)
            LevelHooks::ShowRankList();
    } else {
        PanelModeUI::Instance().Init(type, level->LevelGameType->MaxValue);
    }
    DinoScreamUI::Instance().Show();

    QuestManager& quests = QuestManager::Instance();
    quests.Init(*dino->DinoProfile);
    if (IsArena())
        quests.MultiPlayerAmount += 1;
}

// ---- the end of a level

void GameManager::FreezePlayer()
{
    if (DinoController* dino = Dino.Get())
        dino->Static();
}

void GameManager::FreezeRivals()
{
    for (const auto& r : RivalSpawnList)
        if (DinoController* rival = r.Get())
            rival->Static();
}

void GameManager::FreezeCitizens()
{
    // Citizens are looked up in the scene at the moment of the freeze, as this class keeps no list
    // of them.
    _citizenScratch.clear();
    gameObject().scene().FindObjectsOfType(_citizenScratch);
    for (EnemyController* c : _citizenScratch)
        c->Static();
    // Drops the raw pointers, which would dangle once citizens are destroyed, but keeps the
    // capacity for the next freeze.
    _citizenScratch.clear();
}

void GameManager::StopBombs()
{
    if (LevelManager* level = CurrentLevel.Get())
        level->StopAllAction();
}

void GameManager::StopScheduler()
{
    if (EnemyScheduler* scheduler = EnemyScheduler::Find())
        scheduler->StopAll();
}

// A level that ends (or offers a revive) while its mission screen is still
// open must not leave the game in slow motion.
void GameManager::CloseMission()
{
    // Exists is asked first so that Instance is reached only when there is a mission screen to
    // close.
    if (PopupMission::Exists() && PopupMission::Instance().IsShown())
        PopupMission::Instance().Hide();
}

void GameManager::Win()
{
    if (IsEndGame)
        return;
    CloseMission();
    FreezePlayer();
    FreezeRivals();
    FreezeCitizens();
    // Opens directly; the other three ends wait in a routine before showing their screens.
    MissionCompletedUI::Instance().Show();
    StopBombs();
    StopScheduler();
    OnLevelEndCallback.Invoke(LevelOutcome::Win);
}

void GameManager::Lose()
{
    if (IsEndGame)
        return;
    // Set before the other steps, so that an end triggered by one of them is turned away.
    IsEndGame = true;
    CloseMission();
    StopBombs();
    FreezeCitizens();
    StopScheduler();
    StartRoutine(LoseRoutine());
    // Listeners hear of the loss at once, while PopupLose opens only after LoseDelay.
    OnLevelEndCallback.Invoke(LevelOutcome::Lose);
}

void GameManager::WinIO()
{
    if (IsEndGame)
        return;
    FreezePlayer();
    FreezeCitizens();
    FreezeRivals();
    StopBombs();
    StopScheduler();
    // The routine belongs to this component, so the arena's screen does not open if the manager is
    // destroyed during the wait.
    StartRoutine(ArenaEndRoutine(true));
    OnLevelEndCallback.Invoke(LevelOutcome::WinIO);
}

void GameManager::LoseIO()
{
    if (IsEndGame)
        return;
    IsEndGame = true;
    StopBombs();
    FreezeCitizens();
    FreezeRivals();
    StopScheduler();
    StartRoutine(ArenaEndRoutine(false));
    OnLevelEndCallback.Invoke(LevelOutcome::LoseIO);
}

void GameManager::Revive()
{
    // The arena offers no revives: the player's death there ends the match.
    if (IsArena()) {
        LoseIO();
        return;
    }
    if (NumberRevive <= 0) {
        Lose();
        return;
    }
    // The offer itself uses up the revive, whatever the player answers. Starting from 1, the first
    // death leaves 0 and opens PopupRevive; the second goes to Lose.
    NumberRevive -= 1;
    CloseMission();
    PopupRevive::Instance().Show();
}

zk::Routine GameManager::LoseRoutine()
{
    co_await zk::Wait(LoseDelay);
    PopupLose::Instance().Show();
}

zk::Routine GameManager::ArenaEndRoutine(bool won)
{
    co_await zk::Wait(ArenaEndDelay);
    // The hook is read after the wait, so one set or cleared in the meantime counts.
    const auto& show = won ? LevelHooks::ShowWinIO : LevelHooks::ShowLoseIO;
    if (show)
        show();
}

} // namespace zarvok
