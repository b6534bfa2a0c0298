/*
 * Runs whole levels from start-up to their end, in the campaign and in the arena, and checks what
 * is placed, shown, logged and counted. A test edits the level and sceneSetup records first and
 * then calls LoadGame, which builds the scene from them and runs one tick, so an edit made after a
 * load counts at the next load. From there the tests call the game manager or kill the player's
 * zarvok, and move game time on to reach the delayed screens. The arena tests reuse the same scene
 * but switch the game mode and supply the users from a roster kept in the test class.
 */
#include "level/LevelFixture.h"

#include "data/GameModels.h"
#include "level/MissionText.h"
#include "platform/core/Time.h"

#include <set>

namespace zarvok::test {
namespace {

using GameType = GameEnum::GameType;

class GameManagerTest : public LevelFixture {};

TEST_F(GameManagerTest, StartUpPlacesEveryoneAndStartsPlay)
{
    // The name has to be in the saved data before the load, because the load copies it into the
    // player's profile.
    GameModels::GetGameData().UserName = "Ada";
    zk::Services::Cloud().EnableAnalyticsCollection();
    sceneSetup.MissionScreen = true;
    LoadGame();
    GameManager& m = gm();
    // The message is evaluated when the check fails, and the ternary keeps front() off an empty
    // error list.
    ASSERT_FALSE(m.IsSetupFailed()) << (m.SetupErrors().empty() ? "" : m.SetupErrors().front());
    ASSERT_TRUE(m.CurrentLevel);
    EXPECT_EQ(m.CurrentLevel->gameObject().Name(), "Level_1");

    ASSERT_TRUE(m.Dino);
    EXPECT_EQ(m.Dino->transform().Position(), level.DinoPosition);
    EXPECT_EQ(Mine().UserInfo.UserName, "Ada");
    EXPECT_TRUE(Mine().IsMine);
    EXPECT_EQ(Mine().CurrentLevel, 1);

    // Two rivals, on the first two spawn points in child order, with the level's own skins.
    ASSERT_EQ(m.RivalSpawnList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        DinoController& rival = *m.RivalSpawnList[i];
        // Height is not compared, so a rival may stand above or below its spawn point.
        EXPECT_FLOAT_EQ(rival.transform().Position().x, level.RivalPoints[i].x);
        EXPECT_FLOAT_EQ(rival.transform().Position().z, level.RivalPoints[i].z);
        // The skin picks the template: the fixture gives participant 1 skin 0 and participant 2
        // skin 1, so rival i carries the name Rival_i.
        EXPECT_EQ(rival.gameObject().Name(), "Rival_" + std::to_string(i)) << "DinoSkinId " << i;
        EXPECT_EQ(rival.DinoProfile->UserInfo.UserId, static_cast<int32_t>(i + 1));
        EXPECT_EQ(rival.DinoProfile->UserInfo.UserName, "Rival");
        EXPECT_TRUE(rival.gameObject().GetComponent<DinoRivalMovement>()->IsRunning()) << "roaming from the start";
    }
    // The index moves on by one for each rival placed.
    EXPECT_EQ(m.CurrentLevel->IndexRivalSpawn(), 2);

    RoomManager& room = RoomManager::Instance();
    ASSERT_EQ(room.DinoProfiles.size(), 3u);
    // The room lists the player first and the rivals after him in spawn order.
    EXPECT_EQ(room.DinoProfiles[0].Get(), m.Dino->DinoProfile.Get());
    EXPECT_EQ(room.DinoProfiles[2].Get(), m.RivalSpawnList[1]->DinoProfile.Get());

    // The starting crowd, set running.
    EXPECT_EQ(Citizens().size(), static_cast<size_t>(level.MaxEnemy));
    for (EnemyController* c : Citizens())
        EXPECT_FALSE(c->CodeId().empty()) << "started to run";

    // The objective, the mission screen, the quests, the music and the scream; analytics funnel first.
    ModeBase* view = View(GameType::KillCitizen);
    EXPECT_TRUE(view->gameObject().ActiveSelf());
    EXPECT_EQ(modeTexts[0]->Text(), "0/20");
    EXPECT_EQ(missions, std::vector<std::string>{MissionText(GameType::KillCitizen, 20)});
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"Play_1", "Play"}));
    const std::vector<std::string> sounds = TakeSounds();
    // Later sounds are allowed, but with fewer than two the indexed reads below would run past the
    // end, so the check is fatal.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "mfx_crowd_chaos");
    EXPECT_EQ(sounds[1], "sfx_dinosaur");
    EXPECT_EQ(zk::Time::TargetFrameRate(), 60);

    // The eaten count goes through the profile to the quests: the citizen quest rises by two while
    // the multiplayer one stays at 0 in a campaign level.
    Mine().UpdateTotalEnemy(2);
    EXPECT_EQ(QuestManager::Instance().CitizenAmount, 2);
    EXPECT_EQ(QuestManager::Instance().MultiPlayerAmount, 0);
}

TEST_F(GameManagerTest, ParticipantsFollowTheRoomSize)
{
    struct Case {
        int32_t MaxPlayer;
        size_t Users;
    };
    // A MaxPlayer of 0 still leaves one user, the player. From 1 up the users equal MaxPlayer, and
    // the rivals are one fewer: 3 gives three users and two rivals.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        sceneSetup.MaxPlayer = c.MaxPlayer;
        LoadGame();
        RoomManager& room = RoomManager::Instance();
        EXPECT_EQ(room.RoomInfo.UserList.size(), c.Users) << "MaxPlayer " << c.MaxPlayer;
        EXPECT_EQ(room.GetRivalList().size(), c.Users - 1);
        EXPECT_EQ(gm().RivalSpawnList.size(), c.Users - 1);
        ASSERT_NE(room.GetMineInfo(), nullptr);
        EXPECT_EQ(room.GetMineInfo()->UserId, 0);
        EXPECT_TRUE(room.GetMineInfo()->CountryCode.empty());
    }
}

TEST_F(GameManagerTest, ARandomSkinIsDrawnAtEachLoadAndAFixedOneKept)
{
    sceneSetup.MaxPlayer = 4;
    level.RivalPoints.push_back({-20.0f, 0.0f, -20.0f});
    // Participant 1 is fixed on skin 1, while -1 lets participants 2 and 3 draw theirs at each
    // load.
    level.DinoConfigList = {{0, -1, 10}, {1, 1, 10}, {2, -1, 10}, {3, -1, 10}};
    std::set<std::string> randomSkins;
    // Seeding before each load makes the draws repeatable. Six loads with two drawing rivals give
    // twelve names, enough here for both templates to turn up, and the exact set comparison also
    // rules out a third name.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        zk::Random::Seed(seed);
        LoadGame();
        ASSERT_EQ(gm().RivalSpawnList.size(), 3u);
        EXPECT_EQ(gm().RivalSpawnList[0]->gameObject().Name(), "Rival_1");
        randomSkins.insert(gm().RivalSpawnList[1]->gameObject().Name());
        randomSkins.insert(gm().RivalSpawnList[2]->gameObject().Name());
    }
    EXPECT_EQ(randomSkins, (std::set<std::string>{"Rival_0", "Rival_1"}));
}

TEST_F(GameManagerTest, BrokenLevelDataIsReportedAndNothingStarts)
{
    // Break edits the fixture's own records before the load. Its lambdas capture nothing, which
    // lets them convert to plain function pointers. Says is a piece of the first error expected.
    struct Case {
        const char* Name;
        void (*Break)(LevelSetup&, SceneSetup&);
        const char* Says;
    };
    // Each case removes one thing the default room of three needs. For example, participant 2
    // wears skin 1, so cutting the rival templates to one leaves index 0 alone and the error names
    // template 1.
    const Case cases[] = {
        {"no template", [](LevelSetup&, SceneSetup&) { GameSave::SetCurrentLevel(9); }, "Level_9"},
        {"missing rival entry", [](LevelSetup& l, SceneSetup&) { l.DinoConfigList.erase(l.DinoConfigList.begin() + 2); },
         "participant 2"},
        {"missing player entry", [](LevelSetup& l, SceneSetup&) { l.DinoConfigList.erase(l.DinoConfigList.begin()); },
         "participant 0"},
        {"too few spawn points", [](LevelSetup& l, SceneSetup&) { l.RivalPoints.resize(1); }, "rival spawn points"},
        {"no player template", [](LevelSetup&, SceneSetup& s) { s.PlayerTemplate = false; }, "roster id 0"},
        {"skin outside the rival templates", [](LevelSetup&, SceneSetup& s) { s.RivalTemplates = 1; },
         "rival template 1"},
    };
    // With the screen present, an empty missions list shows that play did not start, and not just
    // that there was no screen to report it.
    sceneSetup.MissionScreen = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LevelSetup savedLevel = level;
        SceneSetup savedScene = sceneSetup;
        // The first case moves the saved level to 9, which restoring the two records does not
        // undo.
        GameSave::SetCurrentLevel(1);
        c.Break(level, sceneSetup);
        log.Clear();
        LoadGame();
        // A few more ticks give a delayed start the chance to show itself.
        engine.Ticks(3);
        GameManager& m = gm();
        // Fatal, because front() on the next line needs at least one error.
        ASSERT_TRUE(m.IsSetupFailed());
        EXPECT_NE(m.SetupErrors().front().find(c.Says), std::string::npos) << m.SetupErrors().front();
        EXPECT_TRUE(log.Contains("the level cannot be set up"));
        EXPECT_TRUE(missions.empty()) << "play never started";
        EXPECT_TRUE(Citizens().empty());
        EXPECT_TRUE(m.RivalSpawnList.empty());
        missions.clear();
        level = savedLevel;
        sceneSetup = savedScene;
    }
}

TEST_F(GameManagerTest, ANightLevelBrightensTheLightToExactlyOneInTheMoonsColour)
{
    LoadGame();
    const zk::Light* day = scene().Find("Directional Light")->GetComponent<zk::Light>();
    EXPECT_FLOAT_EQ(day->Intensity, 0.4f);
    EXPECT_NE(day->Color, LevelManager::MoonLightColor);
    level.Sky = GameEnum::SkyType::Night;
    LoadGame();
    // The load builds a new scene, so the light is looked up again and the earlier pointer is not
    // used past this point.
    const zk::Light* night = scene().Find("Directional Light")->GetComponent<zk::Light>();
    EXPECT_FLOAT_EQ(night->Intensity, 1.0f);
    EXPECT_EQ(night->Color, LevelManager::MoonLightColor);
    // Sky is still Night here, so this load takes the night path with no light to change.
    level.WithLight = false;
    LoadGame();
    EXPECT_FALSE(gm().IsSetupFailed()) << "a night level without its light still plays";
}

TEST_F(GameManagerTest, WinFreezesEveryoneAndStopsTheLevelsActivity)
{
    // The default of 0 keeps the spawner idle, and then the check that the bombs stop would prove
    // nothing.
    level.MaxSpawn = 3.0f;
    LoadGame();
    ASSERT_TRUE(LevelSpawnAtomBomb::Instance().IsSpawning());
    std::vector<LevelOutcome> ends;
    gm().OnLevelEndCallback.AddListener([&](LevelOutcome o) { ends.push_back(o); });
    // The scheduler must hold someone now, or the count of 0 after the win would show no change.
    ASSERT_GT(EnemyScheduler::Current().Count(), 0u);

    gm().Win();
    EXPECT_TRUE(Mine().IsDeath);
    for (auto& r : gm().RivalSpawnList)
        EXPECT_TRUE(r->DinoProfile->IsDeath);
    for (EnemyController* c : Citizens())
        EXPECT_TRUE(c->IsDeath());
    EXPECT_EQ(EnemyScheduler::Current().Count(), 0u);
    EXPECT_FALSE(LevelSpawnAtomBomb::Instance().IsSpawning()) << "the bombs stop";
    EXPECT_TRUE(bannerPanel->ActiveSelf());
    EXPECT_FALSE(gm().IsEndGame);

    // A win leaves the level open: a later end is still taken.
    gm().Win();
    gm().Lose();
    EXPECT_EQ(ends, (std::vector<LevelOutcome>{LevelOutcome::Win, LevelOutcome::Win, LevelOutcome::Lose}));
}

TEST_F(GameManagerTest, ALostLevelTakesNoOtherEnd)
{
    LoadGame();
    std::vector<LevelOutcome> ends;
    gm().OnLevelEndCallback.AddListener([&](LevelOutcome o) { ends.push_back(o); });
    gm().Lose();
    EXPECT_TRUE(gm().IsEndGame);
    for (EnemyController* c : Citizens())
        EXPECT_TRUE(c->IsDeath());
    EXPECT_EQ(EnemyScheduler::Current().Count(), 0u);
    EXPECT_FALSE(Mine().IsDeath) << "a lose does not freeze the player's zarvok";

    // Once IsEndGame is set, all three calls are ignored: no further outcome is sent, no banner
    // opens and the player's zarvok stays unfrozen.
    gm().Lose();
    gm().Win();
    gm().Revive();
    EXPECT_EQ(ends, (std::vector<LevelOutcome>{LevelOutcome::Lose}));
    EXPECT_FALSE(bannerPanel->ActiveSelf());
    EXPECT_FALSE(Mine().IsDeath);
}

TEST_F(GameManagerTest, TheLoseScreenOpensOneSecondAfterLoseInGameTime)
{
    LoadGame();
    int shown = 0;
    PopupLose::Instance().OnShowCallback.AddListener([&] { ++shown; });
    gm().Lose();
    // Three seconds are well past the one-second delay, so a timer that ignored the time scale
    // would open the screen here.
    zk::Time::SetTimeScale(0.0f);
    engine.RunFor(3.0);
    EXPECT_EQ(shown, 0) << "a stopped clock holds the lose screen back";
    zk::Time::SetTimeScale(1.0f);
    // 0.9 and then 0.2 seconds put the checks at 0.9 and 1.1, on either side of the delay.
    engine.RunFor(0.9);
    EXPECT_EQ(shown, 0);
    engine.RunFor(0.2);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(log.Contains("Level lost"));
}

TEST_F(GameManagerTest, TheFirstDeathOffersARevive)
{
    LoadGame();
    int offers = 0;
    PopupRevive::Instance().OnShowCallback.AddListener([&] { ++offers; });
    Mine().UpdateTotalEnemy(0); // nothing eaten, nothing changes
    gm().Dino->Death();
    EXPECT_EQ(offers, 1);
    // The revive is used up when it is offered, before the player answers.
    EXPECT_EQ(gm().NumberRevive, 0);
    // The offer counts down ten seconds; letting it run out loses the level.
    EXPECT_FALSE(gm().IsEndGame);
    engine.RunFor(9.5);
    EXPECT_FALSE(gm().IsEndGame);
    engine.RunFor(1.0);
    EXPECT_TRUE(gm().IsEndGame);
    // The level was lost when the ten seconds ran out, and the lose screen adds its own second on
    // top.
    engine.RunFor(1.1);
    EXPECT_TRUE(PopupLose::Instance().IsShown());
}

TEST_F(GameManagerTest, WithNoReviveLeftADeathLosesStraightAway)
{
    LoadGame();
    int offers = 0;
    PopupRevive::Instance().OnShowCallback.AddListener([&] { ++offers; });
    // Taking the last revive away sends Revive down the losing path, and the count must then stay
    // at 0 and not go negative.
    gm().NumberRevive = 0;
    gm().Revive();
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(gm().IsEndGame);
    EXPECT_EQ(gm().NumberRevive, 0);
    engine.RunFor(0.9);
    EXPECT_FALSE(PopupLose::Instance().IsShown());
    engine.RunFor(0.2);
    EXPECT_TRUE(PopupLose::Instance().IsShown());
}

TEST_F(GameManagerTest, ThePauseButtonShowsInTheCampaignOnly)
{
    // Without this there is no pause screen in the scene to raise pauseScreens.
    sceneSetup.WinAndPauseScreens = true;
    LoadGame();
    EXPECT_TRUE(buttonPause->ActiveSelf());
    UiManager::Instance().OnClickPause();
    EXPECT_EQ(pauseScreens, 1);
    UiManager::Instance().Visible(false);
    EXPECT_FALSE(hud->ActiveSelf());
    UiManager::Instance().Visible(true);
    EXPECT_TRUE(hud->ActiveSelf());
}

// The arena: the roster comes from outside the scene.
class FakeRoster final : public IArenaRoster {
public:
    std::vector<UserInfo> List{{0, "Me", "de"}, {1, "Bo", "fr"}, {2, "Cy", "jp"}};
    // Chooses the template Level_io_1, the one arena level the fixture registers.
    int Map = 1;
    int Draws = 0;
    const std::vector<UserInfo>& Users() const override { return List; }
    int MapId() const override { return Map; }
    // Each call gives a new number, 7 and then 8, so a test can tell that every rival drew for
    // itself and in which order.
    int GetEnemyToNextLevel() override { return 7 + Draws++; }
};

class ArenaTest : public GameManagerTest {
protected:
    // LevelHooks keeps the address of this member; the base TearDown clears the hooks before the
    // fixture is destroyed.
    FakeRoster roster;
    void SetUp() override
    {
        // The base goes first because it resets the run state and clears the hooks, which would
        // undo the lines below.
        GameManagerTest::SetUp();
        GameSave::GameMode = GameEnum::GameMode::MultiPlayer;
        LevelHooks::ArenaRoster = &roster;
        // Only the player's entry is left. The campaign reports a missing rival entry as an error,
        // but arena rivals do without one.
        level.DinoConfigList = {{0, -1, 10}};
    }
};

TEST_F(ArenaTest, TheRosterFillsTheRoomAndTheRivalsDrawTheirGrowth)
{
    sceneSetup.MissionScreen = true;
    LoadGame();
    ASSERT_FALSE(gm().IsSetupFailed()) << gm().SetupErrors().front();
    EXPECT_EQ(gm().CurrentLevel->gameObject().Name(), "Level_io_1");
    RoomManager& room = RoomManager::Instance();
    EXPECT_EQ(room.MaxPlayer, 3);
    ASSERT_EQ(room.RoomInfo.UserList.size(), 3u);
    EXPECT_EQ(room.RoomInfo.UserList[1].CountryCode, "fr");
    ASSERT_EQ(gm().RivalSpawnList.size(), 2u);
    EXPECT_EQ(gm().RivalSpawnList[0]->DinoProfile->LevelDinoConfig.EnemyToNextLevel, 7);
    EXPECT_EQ(gm().RivalSpawnList[1]->DinoProfile->LevelDinoConfig.EnemyToNextLevel, 8);
    // With no level entry the rival's skin stays at -1, the value for a random one.
    EXPECT_EQ(gm().RivalSpawnList[1]->DinoProfile->LevelDinoConfig.DinoSkinId, -1);
    EXPECT_EQ(rankLists, 1);
    EXPECT_TRUE(missions.empty()) << "no objective panel in the arena";
    EXPECT_FALSE(buttonPause->ActiveSelf());
    EXPECT_EQ(QuestManager::Instance().MultiPlayerAmount, 1);
}

TEST_F(ArenaTest, ADeathLosesTheMatchAndItsScreenOpensTwoSecondsLater)
{
    LoadGame();
    int offers = 0;
    PopupRevive::Instance().OnShowCallback.AddListener([&] { ++offers; });
    gm().Dino->Death();
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(gm().IsEndGame);
    // An arena loss freezes the rivals too.
    for (auto& r : gm().RivalSpawnList)
        EXPECT_TRUE(r->DinoProfile->IsDeath);
    engine.RunFor(1.9);
    EXPECT_EQ(loseIOScreens, 0);
    engine.RunFor(0.2);
    EXPECT_EQ(loseIOScreens, 1);
    // A win after the loss is ignored: 2.5 seconds would have been enough for its two-second
    // delay.
    gm().WinIO();
    engine.RunFor(2.5);
    EXPECT_EQ(winIOScreens, 0);
}

TEST_F(ArenaTest, WinIOFreezesEveryoneAndOpensItsScreenAfterTwoSeconds)
{
    LoadGame();
    gm().WinIO();
    EXPECT_TRUE(Mine().IsDeath);
    EXPECT_FALSE(gm().IsEndGame);
    engine.RunFor(1.9);
    EXPECT_EQ(winIOScreens, 0);
    engine.RunFor(0.2);
    EXPECT_EQ(winIOScreens, 1);
}

TEST_F(ArenaTest, WithoutARosterTheMatchCannotBeSetUp)
{
    // SetUp installed a roster, so it is taken away again before the load.
    LevelHooks::ArenaRoster = nullptr;
    LoadGame();
    EXPECT_TRUE(gm().IsSetupFailed());
}

} // namespace
} // namespace zarvok::test
