/*
 * Gives the zarvok tests a fresh scene and resets the global state they share. SetUp clears saved
 * settings, input, resources and owned records before it adds ground, pool and sound, and TearDown
 * clears much of that state again. MakeZarvok assembles a zarvok from a ZarvokSetup and returns
 * pointers to its parts; MakeCitizen supplies prey from the pool. Effects are checked afterwards
 * by counting spawns and by reading sound names from the captured log.
 */
#pragma once
// Small scenes for the zarvok tests: flat ground with physics, a pool
// "Pools" holding the effects a zarvok spawns, zarvoks built in code as the
// templates build them, and a sound manager whose skipped-sound log shows
// which sounds the game asked for.

#include "city/EnemyController.h"
#include "common/PoolConstants.h"
#include "common/sound/SkippedSounds.h"
#include "common/sound/SoundManager.h"
#include "common/sound/SoundUtils.h"
#include "data/DinoModels.h"
#include "data/TavSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/nav/NavBake.h"
#include "platform/nav/NavService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "platform/store/Settings.h"
#include "rival/DinoRivalMovement.h"
#include "support/FlatNavMesh.h"
#include "support/SpawnCounter.h"
#include "vocab/GameSave.h"
#include "vocab/Tags.h"
#include "zarvok/DinoAnimator.h"
#include "zarvok/DinoAttack.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoMovement.h"
#include "zarvok/DinoPlayerMovement.h"
#include "zarvok/DinoProfile.h"
#include "support/GameTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zarvok::test {

inline constexpr int DinoLayer = 8;
inline constexpr int PreyLayer = 9;
inline constexpr int CityLayer = 10;
// One bit per layer: 1 << 8 and 1 << 9 give 256 + 512 = 768. The city layer is left out, so a bite
// with this mask does not select it.
inline constexpr uint32_t BiteMask = (1u << DinoLayer) | (1u << PreyLayer);

// None still adds a movement component, the base DinoMovement, so Zarvok::Movement is set for each
// of the three kinds.
enum class MoveKind { None, Player, Rival };

struct ZarvokSetup {
    std::string Name = "Zarvok";
    // 0 stands for the player here: it selects the Player tag and name, and any other id gives a
    // rival.
    int32_t UserId = 0;
    int32_t DinoId = 0;
    int32_t EnemyToNextLevel = 10;
    Vec3 Position{0.0f};
    MoveKind Movement = MoveKind::None;
    bool WithAttack = false;
    float ScaleRatio = 1.0f;
    // Set to false when a test must add listeners or child objects first; the test then calls
    // Controller->Init itself.
    bool Init = true;
};

// Plain pointers into the scene, which owns the objects. Copying or dropping this struct changes
// nothing there, but the pointers must not be used once Root is destroyed. Attack stays null
// unless the setup asks for it.
struct Zarvok {
    zk::GameObject* Root = nullptr;
    DinoController* Controller = nullptr;
    DinoProfile* Profile = nullptr;
    DinoAnimator* Anim = nullptr;
    DinoMovement* Movement = nullptr;
    DinoAttack* Attack = nullptr;
    zk::GameObject* Immortal = nullptr;
    zk::CharacterBody* Body = nullptr;
    zk::BoxCollider* Trigger = nullptr;

    // The cast is not checked, so call this only on a zarvok made with MoveKind::Player.
    DinoPlayerMovement& Player() const { return *static_cast<DinoPlayerMovement*>(Movement); }
    // Likewise valid only for MoveKind::Rival.
    DinoRivalMovement& Rival() const { return *static_cast<DinoRivalMovement*>(Movement); }
    Vec3 Position() const { return Root->transform().Position(); }
};


class ZarvokFixture : public ::testing::Test {
protected:
    zk::Engine engine;
    zk::ObjectPool* pool = nullptr;
    SoundManager* sound = nullptr;
    zk::LogCapture log;

    void SetUp() override
    {
        // The skipped-sound lines are read from the capture, not the terminal.
        zk::Log::SetStderrEnabled(false);
        zktest::UseChineseTexts();
        // Templates are cleared before the ones below are registered; clearing later would drop
        // them again.
        zk::Resources::Clear();
        zk::Settings::DeleteAll();
        zk::Input::Reset();
        GameSave::ResetRunState();
        TavSave::TavConfig = {};
        // The owned records live outside the scene and would carry over from an earlier test, so
        // the list is cut back to a single record for id 0.
        DinoModels::GetData().Owners.clear();
        DinoModels::GetData().Owners.push_back({0, 0, 0});

        zk::Scene& s = scene();
        zk::PhysicsWorld& world = s.Service<zk::PhysicsWorld>();
        (void)world;
        auto& ground = s.CreateObject("Ground");
        // The box is 1 thick and centred at -0.5, which puts the walking surface at y = 0.
        ground.transform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<zk::BoxCollider>(Vec3(200.0f, 1.0f, 200.0f));

        pool = &s.CreateObject("Pools").AddComponent<zk::ObjectPool>("Pools");
        for (std::string_view name :
             {PoolConstants::LevelUp, PoolConstants::HudText, PoolConstants::Breaker, PoolConstants::EnemyBite,
              PoolConstants::EnemyBiteNoBlood, PoolConstants::EnemyBiteBig, PoolConstants::EnemyBiteNoBloodBig,
              PoolConstants::BuildingExplosion, PoolConstants::VehicleExplosion}) {
            // The templates carry a SpawnCounter and no real effect, which is enough for Spawns to
            // report how often each name was used.
            auto& t = zk::Resources::RegisterTemplate(std::string(name),
                                                      [](zk::GameObject& r) { r.AddComponent<SpawnCounter>(); });
            pool->Hold(t);
        }
        // Sound switched off: every effect asked for is logged by name instead of played.
        sound = &s.CreateObject("SoundManager").AddComponent<SoundManager>();
        sound->debugLevel = true;
    }

    // Settings, input, run state and templates are global, so they are cleared here too and do not
    // leak into tests that do not use this fixture. Terminal logging is switched back on for the
    // same reason.
    void TearDown() override
    {
        zk::Input::Reset();
        GameSave::ResetRunState();
        zk::Settings::DeleteAll();
        zk::Resources::Clear();
        zk::Log::SetStderrEnabled(true);
    }

    // Looked up at each call rather than stored, so it follows a change of the active scene.
    static zk::Scene& scene() { return zk::SceneManager::Active(); }

    // Builds a zarvok the way its template does: every value set before Awake.
    Zarvok MakeZarvok(const ZarvokSetup& setup)
    {
        Zarvok z;
        {
            // The inner block ends this scope before Init below runs, so the components are fully
            // wired and awake by the time Init uses them.
            zk::ConstructionScope build;
            zk::GameObject& root = scene().CreateObject(setup.Name);
            root.SetTag(setup.UserId == 0 ? Tags::Player : Tags::Rival);
            root.SetLayer(DinoLayer);
            root.transform().SetPosition(setup.Position);
            z.Root = &root;
            z.Anim = &root.AddComponent<DinoAnimator>();
            z.Profile = &root.AddComponent<DinoProfile>();
            z.Body = &root.AddComponent<zk::CharacterBody>(0.5f, 2.0f);
            z.Body->SetCenter(Vec3(0.0f, 1.0f, 0.0f));
            z.Trigger = &root.AddComponent<zk::BoxCollider>(Vec3(1.6f, 2.0f, 2.4f));
            // Shifted forward by 0.4, the 2.4 long box reaches from z = -0.8 to 1.6, further ahead
            // of the zarvok than behind it.
            z.Trigger->SetCenter(Vec3(0.0f, 1.0f, 0.4f));
            z.Trigger->SetTrigger(true);
            switch (setup.Movement) {
            case MoveKind::None: z.Movement = &root.AddComponent<DinoMovement>(); break;
            case MoveKind::Player: {
                auto& m = root.AddComponent<DinoPlayerMovement>();
                // The player's movement moves the body through this reference, so it has to be set
                // while the scope is still open.
                m.Controller = z.Body;
                z.Movement = &m;
                break;
            }
            case MoveKind::Rival:
                root.AddComponent<zk::NavAgent>();
                z.Movement = &root.AddComponent<DinoRivalMovement>();
                break;
            }
            auto& immortal = scene().CreateObject("Immortal", &root.transform());
            // Starts hidden, so a test that finds it active knows the controller switched it on.
            immortal.SetActive(false);
            z.Immortal = &immortal;
            z.Controller = &root.AddComponent<DinoController>();
            z.Controller->Id = setup.DinoId;
            z.Controller->DinoProfile = z.Profile;
            z.Controller->Immortal = &immortal;
            if (setup.WithAttack) {
                auto& mouth = scene().CreateObject("Mouth", &root.transform());
                // In front of the body at z = 1.5 and at mid-height, which is where bites are
                // centred.
                mouth.transform().SetLocalPosition(Vec3(0.0f, 1.0f, 1.5f));
                z.Attack = &root.AddComponent<DinoAttack>();
                z.Attack->PointBite = &mouth;
                z.Attack->ScaleRatio = setup.ScaleRatio;
                z.Attack->Mask = BiteMask;
            }
        }
        // Without this step the zarvok has its parts but no user or level config yet.
        if (setup.Init) {
            UserInfo user{setup.UserId, setup.UserId == 0 ? "Player" : "Rival", ""};
            LevelDinoConfig config{setup.UserId, -1, setup.EnemyToNextLevel};
            z.Controller->Init(user, config);
        }
        return z;
    }

    // A standing, living citizen worth `count` at `at`, taken from the pool.
    EnemyController& MakeCitizen(Vec3 at, int32_t count = 1)
    {
        // Registered on the first call and reused afterwards, so tests that need no citizens never
        // create the template.
        if (!citizen)
            citizen = &zk::Resources::RegisterTemplate("Citizen", [](zk::GameObject& r) {
                r.SetTag(Tags::Enemy);
                r.SetLayer(PreyLayer);
                r.AddComponent<zk::SphereCollider>(0.4f).SetTrigger(true);
                r.AddComponent<EnemyController>();
            });
        auto* e = pool->Spawn<EnemyController>(*citizen, at, zk::IdentityQuat());
        EXPECT_NE(e, nullptr);
        // The template sets no count, so it is given after each spawn, before the citizen is put
        // into its idle state.
        e->Count = count;
        e->Idle();
        return *e;
    }
    // GoogleTest builds a new fixture object for each test, so this is null again by the time the
    // templates have been cleared.
    const zk::Template* citizen = nullptr;

    // Sounds asked for since the last call, by clip name, in order.
    std::vector<std::string> TakeSounds()
    { return TakeSkipped(log, {SoundManager::SoundOffLog}); }
    // Counts exact clip names. Take the list once and count from it, because a second TakeSounds
    // call returns only sounds logged since the first.
    static int Count(const std::vector<std::string>& sounds, std::string_view clip)
    {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
    }

    // Times the pooled template was spawned so far.
    int Spawns(std::string_view templateName) const
    { return CountSpawns(templateName); }
};

} // namespace zarvok::test
