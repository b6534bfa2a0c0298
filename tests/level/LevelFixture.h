/*
 * Gives each test a fresh, playable scene and short ways to load it and to read what happened in
 * it. SetUp empties the process-wide stores and registers the templates and the scene builder. The
 * level and scene builders hold a pointer to the fixture and read level and sceneSetup when they
 * run, so a test can change both until it calls LoadGame. The object pointers then belong to that
 * scene until the next load refills them. Screens and hooks report through counters and the
 * missions list, while sounds come back from the captured log and analytics from a file.
 */
#pragma once
// A small game scene for the level tests, built the way the game builds its
// own: the objective panel and its hint, the banner, the pause button, the
// room, a sound manager that logs every sound asked for, the pools, and a
// game manager whose level template ("Level_<n>") and zarvok templates are
// registered by the test. Citizens and rivals walk a flat navmesh.

#include "city/EnemyController.h"
#include "city/EnemyScheduler.h"
#include "city/Item_Support.h"
#include "city/LevelItemSupport.h"
#include "city/LevelPlanePath.h"
#include "city/LevelSpawnAtomBomb.h"
#include "city/LevelSpawnPlane.h"
#include "city/PlaneController.h"
#include "city/LevelSpawnEnemy.h"
#include "common/effects/TooltipMessageUI.h"
#include "common/PoolConstants.h"
#include "common/sound/SkippedSounds.h"
#include "common/sound/SoundManager.h"
#include "data/DinoModels.h"
#include "data/QuestManager.h"
#include "data/TavSave.h"
#include "framework/ButtonUI.h"
#include "framework/PopupConfirm.h"
#include "level/GameManager.h"
#include "level/LevelHooks.h"
#include "level/LevelManager.h"
#include "level/MissionCompletedUI.h"
#include "level/ModeBase.h"
#include "level/ModeBonus.h"
#include "level/PanelModeUI.h"
#include "level/PopupLose.h"
#include "level/PopupMission.h"
#include "level/PopupPause.h"
#include "level/PopupRevive.h"
#include "level/PopupWin.h"
#include "level/RoomManager.h"
#include "level/TooltipMissionLeft.h"
#include "level/UiManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/nav/NavBake.h"
#include "platform/nav/NavService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Light.h"
#include "platform/resources/Resources.h"
#include "platform/services/LocalCloudService.h"
#include "platform/services/Services.h"
#include "platform/store/Settings.h"
#include "platform/ui/Label.h"
#include "rival/DinoRivalMovement.h"
#include "support/FlatNavMesh.h"
#include "support/JsonLines.h"
#include "support/ScratchDir.h"
#include "vocab/GameSave.h"
#include "vocab/Tags.h"
#include "zarvok/DinoAnimator.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoPlayerMovement.h"
#include "zarvok/DinoProfile.h"
#include "support/GameTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvok::test {


// What the level template holds.
struct LevelSetup {
    GameEnum::GameType Type = GameEnum::GameType::KillCitizen;
    // The objective's target, the right-hand number in a text such as 0/20.
    int32_t MaxValue = 20;
    GameEnum::SkyType Sky = GameEnum::SkyType::Day;
    Vec3 DinoPosition{5.0f, 0.0f, -5.0f};
    // Rivals take these in order, so the default room of three uses the first two.
    std::vector<Vec3> RivalPoints{{20.0f, 0.0f, 20.0f}, {-20.0f, 0.0f, 20.0f}, {20.0f, 0.0f, -20.0f}};
    // One entry per participant, with its number first and its skin second; participant 0 is the
    // player. A skin of -1 means a random one, and {2, 1, 10} puts participant 2 in the template
    // Rival_1.
    std::vector<LevelDinoConfig> DinoConfigList{{0, -1, 10}, {1, 0, 10}, {2, 1, 10}, {3, -1, 10}};
    int32_t MaxEnemy = 4;
    std::vector<Vec3> CitizenPoints{{30.0f, 0.0f, 0.0f}, {-30.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 30.0f}};
    bool WithLight = true;
    // The atom bombs of the level; with none the spawner stays idle.
    float MaxSpawn = 0.0f;
    float TimeSpawn = 10.0f;
    // Seconds on a bonus level's timer; 0 leaves the scene's.
    int32_t BonusTime = 0;
    // Planes: how many fly, with a plane template or not, and the flight
    // paths with their point counts.
    int32_t MaxPlane = 0;
    bool WithPlaneTemplate = true;
    // One number per path: {4} is a single path with four points, and {2, 3} would be two paths.
    std::vector<int> PlanePathPoints{4};
    // Support items and the item points they stand on.
    int SupportItems = 0;
    int ItemPoints = 0;
};

// What the game scene holds.
struct SceneSetup {
    // Counts the player too, so 3 means two rivals.
    int32_t MaxPlayer = 3;
    int32_t BonusTime = 60;
    // How many of the registered rival templates the game manager gets, counted from Rival_0. A
    // level entry with a skin at or above this number fails the setup.
    int RivalTemplates = 2;
    bool PlayerTemplate = true;
    // A bare mission screen, watched through its show event. Off by default:
    // it slows time while it shows.
    bool MissionScreen = false;
    // Bare win and pause screens, watched the same way.
    bool WinAndPauseScreens = false;
};

class LevelFixture : public ::testing::Test {
protected:
    // Declared first, so it is built before the other members and destroyed after them.
    zk::Engine engine;
    // Where the outside services' event logs go (the result screens send analytics).
    zktest::ScratchDir dataDir;
    // TakeSounds reads from this capture too, so clearing it also drops sounds not yet taken.
    zk::LogCapture log;
    LevelSetup level;
    SceneSetup sceneSetup;
    // The templates belong to Resources, and these pointers are dead once TearDown clears it.
    const zk::Template* person = nullptr;
    const zk::Template* playerTemplate = nullptr;
    std::vector<const zk::Template*> rivalTemplates;

    // Filled by BuildGameScene.
    zk::GameObject* buttonPause = nullptr;
    zk::GameObject* hud = nullptr;
    zk::GameObject* hintPanel = nullptr;
    zk::Label* hintText = nullptr;
    zk::GameObject* bannerPanel = nullptr;
    zk::Label* bannerText = nullptr;
    std::vector<zk::Label*> modeTexts;
    zk::Label* bonusText = nullptr;

    // What the screens and hooks saw; the mission texts as the screen shows them.
    std::vector<std::string> missions;
    int winScreens = 0;
    int pauseScreens = 0;
    int winIOScreens = 0;
    int loseIOScreens = 0;
    int rankLists = 0;

    void SetUp() override
    {
        // The stores are static and outlive a test, so they are emptied before anything is
        // registered or set. Moved further down, the clearing calls would wipe the templates and
        // hooks that this method installs.
        zk::Resources::Clear();
        zktest::UseChineseTexts();
        zk::Settings::DeleteAll();
        zk::Input::Reset();
        // Sends the event logs to this test's own directory, which is where Analytics looks for
        // them.
        zk::Services::Configure(dataDir.Path());
        GameSave::ResetRunState();
        LevelHooks::Clear();
        TavSave::TavConfig = {};
        // The player owns and wears skin 0 alone, which matches the id of the Dino_0 template
        // registered below.
        DinoModels::GetData().Owners.clear();
        DinoModels::GetData().Owners.push_back({0, 0, 0});
        DinoModels::GetData().DinoEquipId = 0;
        // Set after the stores are emptied, so a test starts on level 1 whatever the one before it
        // left behind.
        GameSave::SetCurrentLevel(1);

        // These callbacks hold a pointer to the fixture, so TearDown has to clear them before it
        // is destroyed.
        LevelHooks::ShowWinIO = [this] { ++winIOScreens; };
        LevelHooks::ShowLoseIO = [this] { ++loseIOScreens; };
        LevelHooks::ShowRankList = [this] { ++rankLists; };

        // A citizen with just an agent, a tag and its controller. It has no model to animate,
        // hence the animator type None.
        person = &zk::Resources::RegisterTemplate("Person", [](zk::GameObject& r) {
            r.SetTag(Tags::Enemy);
            r.AddComponent<zk::NavAgent>();
            auto& e = r.AddComponent<EnemyController>();
            e.AnimatorType = GameEnum::EnemyAnimatorType::None;
            e.Speed = 2.0f;
        });
        // The id must equal DinoEquipId above, or the player's template is not found.
        playerTemplate = &RegisterZarvok("Dino_0", 0, false);
        for (int i = 0; i < 2; ++i)
            rivalTemplates.push_back(&RegisterZarvok("Rival_" + std::to_string(i), i, true));
        // Levels 1 to 3 exist, and a test that needs a missing level picks a higher number. All of
        // them, and the arena level, are built from the same level record and differ only in name.
        for (int n = 1; n <= 3; ++n)
            RegisterLevel("Level_" + std::to_string(n));
        RegisterLevel("Level_io_1");
        // Registering only stores the builder; it runs again at each load.
        zk::SceneManager::Register("GameScene", [this](zk::Scene& s) { BuildGameScene(s); });
    }

    void TearDown() override
    {
        // Hooks go first, since they point into this fixture.
        LevelHooks::Clear();
        ButtonUI::PlayClickSound = nullptr;
        PopupConfirm::PlayPopupSound = nullptr;
        // A test may stop the clock and the mission screen slows it, and the time scale is global,
        // so the next test would inherit it.
        zk::Time::SetTimeScale(1.0f);
        zk::Input::Reset();
        GameSave::ResetRunState();
        zk::Settings::DeleteAll();
        zk::Services::Reset();
        // The level templates capture the fixture, so they must not outlive it.
        zk::Resources::Clear();
    }

    static zk::Scene& scene() { return zk::SceneManager::Active(); }
    static GameManager& gm() { return GameManager::Instance(); }

    // Registers one recipe for both kinds of zarvok. The id and the rival flag are captured by
    // value because the builder runs long after this call has returned.
    const zk::Template& RegisterZarvok(const std::string& name, int32_t id, bool rival)
    {
        return zk::Resources::RegisterTemplate(name, [id, rival](zk::GameObject& root) {
            zk::Scene& s = root.scene();
            root.SetTag(rival ? Tags::Rival : Tags::Player);
            root.AddComponent<DinoAnimator>();
            auto& profile = root.AddComponent<DinoProfile>();
            auto& body = root.AddComponent<zk::CharacterBody>(0.5f, 2.0f);
            // The body is two units high, so a centre at height 1 puts its feet at the object's
            // origin, on the ground.
            body.SetCenter(Vec3(0.0f, 1.0f, 0.0f));
            auto& trigger = root.AddComponent<zk::BoxCollider>(Vec3(1.6f, 2.0f, 2.4f));
            // As a trigger the box reports overlaps and does not block movement.
            trigger.SetTrigger(true);
            // A rival steers through a navmesh agent, while the player's movement drives the
            // character body directly.
            if (rival) {
                root.AddComponent<zk::NavAgent>();
                root.AddComponent<DinoRivalMovement>();
            } else {
                root.AddComponent<DinoPlayerMovement>().Controller = &body;
            }
            auto& immortal = s.CreateObject("Immortal", &root.transform());
            // Starts switched off, so a zarvok does not enter the level with it showing.
            immortal.SetActive(false);
            // Comes last because it is handed the profile and the child object made above.
            auto& c = root.AddComponent<DinoController>();
            c.Id = id;
            c.DinoProfile = &profile;
            c.Immortal = &immortal;
        });
    }

    void RegisterLevel(const std::string& name)
    {
        // The builder captures the fixture and not a copy of the record, so changes to level made
        // after SetUp still reach the next load.
        zk::Resources::RegisterTemplate(name, [this](zk::GameObject& root) {
            zk::Scene& s = root.scene();
            auto& lm = root.AddComponent<LevelManager>();
            auto& type = root.AddComponent<LevelGameType>();
            type.GameType = level.Type;
            type.MaxValue = level.MaxValue;
            lm.LevelGameType = &type;
            lm.SkyType = level.Sky;
            auto& start = s.CreateObject("DinoPosition", &root.transform());
            start.transform().SetPosition(level.DinoPosition);
            lm.DinoPosition = &start;
            // Spawn points are taken in child order, so the order of RivalPoints decides where
            // each rival stands.
            auto& rivals = s.CreateObject("RivalPositions", &root.transform());
            for (size_t i = 0; i < level.RivalPoints.size(); ++i)
                s.CreateObject("Rival" + std::to_string(i), &rivals.transform())
                    .transform()
                    .SetPosition(level.RivalPoints[i]);
            lm.RivalPositionContent = &rivals;
            lm.DinoConfigList = level.DinoConfigList;

            auto& citizens = s.CreateObject("Citizens", &root.transform());
            // The points get a parent of their own, so the spawner's Content holds nothing but
            // points.
            auto& points = s.CreateObject("Points", &citizens.transform());
            for (size_t i = 0; i < level.CitizenPoints.size(); ++i)
                s.CreateObject("P" + std::to_string(i), &points.transform())
                    .transform()
                    .SetPosition(level.CitizenPoints[i]);
            auto& spawner = citizens.AddComponent<LevelSpawnEnemy>();
            spawner.Content = &points;
            // With one template in the list, all citizens are the same Person.
            spawner.EnemyList = {person};
            spawner.MaxEnemy = level.MaxEnemy;

            auto& bombs = s.CreateObject("SpawnAtomBomb", &root.transform()).AddComponent<LevelSpawnAtomBomb>();
            bombs.MaxSpawn = level.MaxSpawn;
            bombs.TimeSpawn = level.TimeSpawn;
            lm.BonusTime = level.BonusTime;

            auto& paths = s.CreateObject("PlanePaths", &root.transform()).AddComponent<LevelPlanePath>();
            // Points lie ten units apart along x at height 5, so a count of 4 gives x of 0, 10, 20
            // and 30. A count of 0 gives a path with no points.
            for (int count : level.PlanePathPoints) {
                auto& path = s.CreateObject("Path", &paths.transform());
                for (int i = 0; i < count; ++i)
                    s.CreateObject("P", &path.transform()).transform().SetPosition(Vec3(10.0f * i, 5.0f, 0.0f));
                paths.PathList.emplace_back(&path);
            }
            auto& planes = s.CreateObject("SpawnPlane", &root.transform()).AddComponent<LevelSpawnPlane>();
            planes.MaxPlane = level.MaxPlane;
            planes.LevelPath = &paths;
            // Without the template PlaneList stays empty, while MaxPlane may still ask for planes.
            if (level.WithPlaneTemplate)
                planes.PlaneList.push_back(&zk::Resources::RegisterTemplate("Plane", [](zk::GameObject& r) {
                    r.SetTag(Tags::Plane);
                    r.AddComponent<PlaneController>();
                }));

            auto& items = s.CreateObject("ItemSupport", &root.transform()).AddComponent<LevelItemSupport>();
            // The points stand five units apart in a row at z 40, starting from x 0.
            auto& itemPoints = s.CreateObject("ItemPoints", &items.transform());
            for (int i = 0; i < level.ItemPoints; ++i)
                s.CreateObject("P", &itemPoints.transform()).transform().SetPosition(Vec3(5.0f * i, 0.0f, 40.0f));
            items.Content = &itemPoints;
            items.Times = {5.0f, 10.0f};
            // Items and points are counted separately, so a test can have more of one than of the
            // other. The items hang under the level root and not under the item component.
            for (int i = 0; i < level.SupportItems; ++i) {
                auto& item = s.CreateObject("Item", &root.transform());
                item.SetTag(Tags::ItemSupport);
                item.AddComponent<Item_Support>();
            }
        });
    }

    void BuildGameScene(zk::Scene& s)
    {
        s.Service<zk::PhysicsWorld>();
        // A non-fatal check, so the builder carries on after a failure and still fills the
        // pointers the tests use.
        EXPECT_TRUE(s.Service<zk::NavService>().LoadNavMesh(zktest::FlatNavMesh()));
        auto& ground = s.CreateObject("Ground");
        // The box is one unit thick, so a centre at -0.5 puts its top at height 0, where the spawn
        // points are.
        ground.transform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<zk::BoxCollider>(Vec3(200.0f, 1.0f, 200.0f));
        if (level.WithLight) {
            // The level finds its light by this name. The intensity starts below 1 so that the
            // change made by a night level can be seen.
            auto& light = s.CreateObject(LevelManager::DirectionalLightName).AddComponent<zk::Light>();
            light.Intensity = 0.4f;
        }

        // Holds an empty template for each effect name, so the game can ask for an effect by name
        // and gets an object that does nothing.
        auto& pools = s.CreateObject("Pools").AddComponent<zk::ObjectPool>("Pools");
        for (std::string_view name :
             {PoolConstants::LevelUp, PoolConstants::HudText, PoolConstants::Breaker, PoolConstants::EnemyBite,
              PoolConstants::EnemyBiteNoBlood, PoolConstants::EnemyBiteBig, PoolConstants::EnemyBiteNoBloodBig})
            pools.Hold(zk::Resources::RegisterTemplate(std::string(name), [](zk::GameObject&) {}));
        // Sound off: every sound asked for is logged by name.
        auto& sound = s.CreateObject("SoundManager").AddComponent<SoundManager>();
        sound.debugLevel = true;

        hud = &s.CreateObject("Hud");
        auto& ui = s.CreateObject("UiManager").AddComponent<UiManager>();
        buttonPause = &s.CreateObject("ButtonPause", &hud->transform());
        ui.ButtonPause = buttonPause;
        // Hiding the hud takes along everything parented to it: the pause button, the mode panel
        // and both tooltips. The banner and the screens are made outside it and stay as they are.
        ui.HideList = {hud};

        auto& panel = s.CreateObject("PanelMode", &hud->transform()).AddComponent<PanelModeUI>();
        // A test may load several times; without this the list would keep labels from the earlier
        // scene, and modeTexts[0] would be one of those.
        modeTexts.clear();
        // The position in ModeList is the numeric GameType, which View relies on, so the views
        // must be added in that order.
        for (int t = 0; t < 5; ++t) {
            auto& view = s.CreateObject("Mode_" + std::to_string(t), &panel.transform());
            auto& mode = view.AddComponent<ModeBase>();
            mode.Bar = &s.CreateObject("Bar", &view.transform());
            auto& txt = s.CreateObject("TxtValue", &view.transform()).AddComponent<zk::Label>();
            mode.TxtValue = &txt;
            modeTexts.push_back(&txt);
            // Hidden at first, so a view found active was switched on by the game.
            view.SetActive(false);
            panel.ModeList.push_back(&mode);
        }
        auto& bonusView = s.CreateObject("ModeBonus", &panel.transform());
        auto& bonus = bonusView.AddComponent<ModeBonus>();
        bonus.Time = sceneSetup.BonusTime;
        bonusText = &s.CreateObject("TxtTimer", &bonusView.transform()).AddComponent<zk::Label>();
        bonus.TxtTimer = bonusText;
        // The bonus view is kept apart from ModeList and starts hidden like the others.
        bonusView.SetActive(false);
        panel.ModeBonus = &bonus;

        auto& tip = s.CreateObject("TooltipMissionLeft", &hud->transform()).AddComponent<TooltipMissionLeft>();
        hintPanel = &s.CreateObject("Panel", &tip.transform());
        hintPanel->transform().SetLocalPosition(Vec3(0.0f, 40.0f, 0.0f));
        // The panel is a child, so the tooltip itself stays active while its panel is hidden.
        hintPanel->SetActive(false);
        hintText = &s.CreateObject("TxtMessage", &hintPanel->transform()).AddComponent<zk::Label>();
        tip.Panel = hintPanel;
        tip.TxtMessage = hintText;

        auto& message = s.CreateObject("TooltipMessageUI", &hud->transform()).AddComponent<TooltipMessageUI>();
        message.TxtMessage = &s.CreateObject("TxtMessage", &message.transform()).AddComponent<zk::Label>();

        auto& banner = s.CreateObject("MissionCompleted").AddComponent<MissionCompletedUI>();
        bannerPanel = &s.CreateObject("Panel", &banner.transform());
        // Starts hidden, so a test that finds it active knows that the game opened it.
        bannerPanel->SetActive(false);
        bannerText = &s.CreateObject("TxtMission", &bannerPanel->transform()).AddComponent<zk::Label>();
        banner.Panel = bannerPanel;
        banner.TxtMission = bannerText;

        BuildScreens(s);

        auto& room = s.CreateObject("RoomManager").AddComponent<RoomManager>();
        room.MaxPlayer = sceneSetup.MaxPlayer;
        room.ColorList = {zk::Vec4(0, 1, 0, 1), zk::Vec4(1, 0, 0, 1), zk::Vec4(0, 0, 1, 1)};

        // Made last, when the panels, the screens and the room it works with are already in the
        // scene.
        auto& manager = s.CreateObject("GameManager").AddComponent<GameManager>();
        if (sceneSetup.PlayerTemplate)
            manager.DinoList = {playerTemplate};
        // Takes the first RivalTemplates entries. The minimum keeps the end inside the vector when
        // a test asks for more than were registered.
        manager.RivalList.assign(rivalTemplates.begin(),
                                 rivalTemplates.begin() + std::min<size_t>(rivalTemplates.size(), sceneSetup.RivalTemplates));
    }

    void BuildScreens(zk::Scene& s)
    {
        if (sceneSetup.MissionScreen) {
            auto& mission = s.CreateObject("PopupMission").AddComponent<PopupMission>();
            auto& missionText = s.CreateObject("TxtMission", &mission.transform()).AddComponent<zk::Label>();
            mission.TxtMission = &missionText;
            // The label is read when the screen shows, not when it is built, so missions records
            // the text the game has put there by then.
            zk::Ref<zk::Label> text = &missionText;
            mission.OnShowCallback.AddListener(mission, [this, text] { missions.push_back(text.Get()->Text()); });
        }
        if (!sceneSetup.WinAndPauseScreens)
            return;
        auto& win = s.CreateObject("PopupWin").AddComponent<PopupWin>();
        win.OnShowCallback.AddListener(win, [this] { ++winScreens; });
        auto& pause = s.CreateObject("PopupPause").AddComponent<PopupPause>();
        pause.OnShowCallback.AddListener(pause, [this] { ++pauseScreens; });
    }

    // The analytics events sent so far, in order.
    std::vector<std::string> Analytics() const
    {
        // Reads the whole file each time and removes nothing, so events from several loads in one
        // test add up, unlike the sounds from TakeSounds.
        return zktest::ReadJsonEvents(dataDir.Path() / zk::LocalCloudService::AnalyticsFile);
    }

    // Loads the game scene; the first tick runs every Start.
    void LoadGame()
    {
        // A fatal check needs a function that returns void, and it leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow("GameScene"));
        engine.Tick();
    }

    // Needs a load whose setup succeeded, since it follows the manager's Dino without checking it.
    DinoProfile& Mine() { return *gm().Dino->DinoProfile; }

    ModeBase* View(GameEnum::GameType t) const
    {
        // The enum value is the index, so it must be one of the five positions filled by
        // BuildGameScene; the bonus view is reached through ModeBonus.
        return PanelModeUI::Instance().ModeList[static_cast<size_t>(t)].Get();
    }

    // Sounds asked for since the last call, by clip name, in order.
    std::vector<std::string> TakeSounds()
    {
        // Sound effects and music are logged under two separate messages, and both are collected
        // so that their order relative to each other is kept.
        return TakeSkipped(log, {SoundManager::SoundOffLog, SoundManager::MusicOffLog});
    }

    std::vector<EnemyController*> Citizens() const
    {
        // Searches the scene anew at each call, so the result is a snapshot. Dead citizens still
        // in the scene are included, which is how the tests check that a win or a loss stopped
        // them.
        std::vector<EnemyController*> out;
        scene().FindObjectsOfType(out);
        return out;
    }
};

} // namespace zarvok::test
