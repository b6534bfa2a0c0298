/*
 * Checks how a computer-run dinosaur acts among citizens and players: whom it chases, when it
 * flees, how its speed changes and reverts, and how simulated meals and the indicator colour come
 * about. The fixture loads a flat navmesh and builds the participants; a test then steps whole
 * frames and reads the outcome from the rival's parts. Waits are counted in frames, 60 to a
 * second.
 */
#include "zarvok/ZarvokFixture.h"

#include "city/LevelSpawnEnemy.h"
#include "level/RoomManager.h"
#include "rival/DinoRivalLevelUp.h"
#include "rival/DinoRivalWayPoint.h"

#include <set>

namespace zarvok::test {
namespace {

class DinoRivalTest : public ZarvokFixture {
protected:
    // Null until MakeCitizens has run, so a test that uses it must call that first.
    LevelSpawnEnemy* spawner = nullptr;

    void SetUp() override
    {
        ZarvokFixture::SetUp();
        ASSERT_TRUE(scene().Service<zk::NavService>().LoadNavMesh(zktest::FlatNavMesh()));
    }

    // NextLevel is given the steps above level 1: level 3 passes 2, level 1 passes 0.
    Zarvok MakeRival(Vec3 at, int32_t level, float speed = 6.0f)
    {
        ZarvokSetup setup;
        setup.Name = "Rival";
        setup.UserId = 1;
        setup.Movement = MoveKind::Rival;
        setup.Position = at;
        Zarvok z = MakeZarvok(setup);
        z.Profile->NextLevel(level - 1);
        // The flee cases rest on these two numbers: a smaller player at 9.9 m is fled and one at
        // 10.5 m is not, and the escape point lies at twice the player's distance.
        z.Rival().DistanceForFlee = 10.0f;
        z.Rival().MultiplierFlee = 2.0f;
        z.Movement->InitSpeed(speed);
        return z;
    }
    Zarvok MakePlayer(Vec3 at, int32_t level)
    {
        ZarvokSetup setup;
        setup.Position = at;
        Zarvok z = MakeZarvok(setup);
        z.Profile->NextLevel(level - 1);
        return z;
    }
    // A spawner with living citizens at `points`.
    std::vector<EnemyController*> MakeCitizens(const std::vector<Vec3>& points)
    {
        auto& content = scene().CreateObject("SpawnContent");
        scene().CreateObject("Point", &content.transform()).transform().SetPosition(Vec3(30.0f, 0.0f, 30.0f));
        spawner = &scene().CreateObject("LevelSpawnEnemy").AddComponent<LevelSpawnEnemy>();
        spawner->Content = &content;
        MakeCitizen(Vec3(0.0f)).Death(); // registers the template
        spawner->EnemyList = {citizen};
        spawner->Init();
        std::vector<EnemyController*> out;
        for (Vec3 p : points) {
            EnemyController* e = spawner->SpawnSingle(true);
            EXPECT_NE(e, nullptr);
            e->transform().SetPosition(p);
            out.push_back(e);
        }
        return out;
    }
    static Vec3 Destination(const Zarvok& z) { return z.Rival().Agent()->Destination(); }
};

TEST_F(DinoRivalTest, WalksToTheNearestLivingCitizen)
{
    auto citizens = MakeCitizens({Vec3(20.0f, 0.0f, 0.0f), Vec3(-6.0f, 0.0f, 0.0f)});
    Zarvok rival = MakeRival(Vec3(0.0f), 1);
    rival.Rival().Run(true);
    // Run picks the target itself, before any frame; the destination is read only after a tick.
    // The second citizen, 6 m away, beats the first at 20 m.
    EXPECT_EQ(rival.Rival().Target(), &citizens[1]->gameObject());
    engine.Tick();
    EXPECT_NEAR(Destination(rival).x, -6.0f, 0.3f);
    EXPECT_TRUE(rival.Anim->GetBool(DinoAnimator::IsRun));
}

TEST_F(DinoRivalTest, ItIsSentAgainOnlyOnceItsCitizenHasMovedHalfAMetre)
{
    auto citizens = MakeCitizens({Vec3(-6.0f, 0.0f, 0.0f)});
    Zarvok rival = MakeRival(Vec3(0.0f), 1);
    rival.Rival().Run(true);
    engine.Tick();
    const Vec3 first = Destination(rival);
    EXPECT_NEAR(first.x, -6.0f, 0.3f);
    citizens[0]->transform().SetPosition(Vec3(-6.0f, 0.0f, 0.4f));
    engine.Tick();
    EXPECT_EQ(Destination(rival), first) << "0.4 m: the path in hand still serves";
    // The distance counts from z = 0, where the rival was last sent. The citizen moved only 0.2 m
    // since the previous frame, so comparing with its last position would leave a slow walk
    // unfollowed.
    citizens[0]->transform().SetPosition(Vec3(-6.0f, 0.0f, 0.6f));
    engine.Tick();
    EXPECT_NEAR(Destination(rival).z, 0.6f, 0.1f) << "0.6 m from where it was sent: sent again";
}

TEST_F(DinoRivalTest, WithNoCitizenLeftItKeepsItsDestinationAndLooksAgainEveryFrame)
{
    auto citizens = MakeCitizens({Vec3(8.0f, 0.0f, 0.0f)});
    Zarvok rival = MakeRival(Vec3(0.0f), 1);
    rival.Rival().Run(true);
    engine.Tick();
    const Vec3 last = Destination(rival);
    // The last citizen leaves the city without a replacement.
    spawner->RemoveEnemyFromList(*citizens[0]);
    citizens[0]->gameObject().SetActive(false);
    engine.Ticks(3);
    EXPECT_EQ(rival.Rival().Target(), nullptr);
    EXPECT_EQ(Destination(rival), last);
    // A new citizen is found on the next frame.
    EnemyController* fresh = spawner->SpawnSingle(true);
    ASSERT_NE(fresh, nullptr);
    fresh->transform().SetPosition(Vec3(0.0f, 0.0f, -9.0f));
    engine.Tick();
    EXPECT_EQ(rival.Rival().Target(), &fresh->gameObject());
}

TEST_F(DinoRivalTest, MovesAwayOnlyFromASmallerPlayerThatComesClose)
{
    auto citizens = MakeCitizens({Vec3(0.0f, 0.0f, 20.0f)});
    // player level, distance -> flees
    const struct {
        int32_t PlayerLevel;
        float Distance;
        bool Flees;
    } cases[] = {{3, 3.0f, false}, {4, 3.0f, false}, {2, 3.0f, true}, {2, 9.9f, true}, {2, 10.5f, false}};
    // The rival is level 3 throughout: an equal or larger player at 3 m is ignored, and only level
    // 2 within 10 m makes it flee.
    for (const auto& c : cases) {
        SCOPED_TRACE("player level " + std::to_string(c.PlayerLevel) + " at " + std::to_string(c.Distance));
        Zarvok player = MakePlayer(Vec3(c.Distance, 0.0f, 0.0f), c.PlayerLevel);
        Zarvok rival = MakeRival(Vec3(0.0f), 3);
        rival.Rival().Run(true);
        engine.Tick();
        const Vec3 d = Destination(rival);
        if (c.Flees) {
            // Straight away from the player: one at x = 3 sends the rival to x = -6, one at 9.9 to
            // -19.8.
            EXPECT_NEAR(d.x, -2.0f * c.Distance, 0.3f);
            EXPECT_NEAR(d.z, 0.0f, 0.3f);
        } else {
            EXPECT_NEAR(d.z, 20.0f, 0.3f) << "keeps after the citizen";
        }
        // Both must be gone before the next case, or this player could still be the one the next
        // rival flees from.
        scene().Destroy(*player.Root);
        scene().Destroy(*rival.Root);
        engine.Tick();
    }
}

TEST_F(DinoRivalTest, AnIdleOrDeadRivalDoesNotSteer)
{
    MakeCitizens({Vec3(10.0f, 0.0f, 0.0f)});
    Zarvok rival = MakeRival(Vec3(0.0f), 1);
    rival.Rival().Run(false);
    EXPECT_NE(rival.Rival().Target(), nullptr) << "ready with a target";
    engine.Ticks(3);
    EXPECT_FALSE(rival.Rival().Agent()->HasDestination());
    rival.Rival().Run(true);
    // No frame runs between Run and Death, so steering has set no destination yet and the checks
    // show that a dead rival gets none.
    rival.Controller->Death();
    engine.Ticks(3);
    EXPECT_FALSE(rival.Rival().Agent()->HasDestination());
    EXPECT_TRUE(rival.Rival().Agent()->IsStopped());
}

TEST_F(DinoRivalTest, EachRunStartsItsOwnRetargetRoutine)
{
    Zarvok rival = MakeRival(Vec3(0.0f), 1);
    // Counted after the rival is built, so that only the two Run calls make up the difference.
    // Run(false) starts a routine too, and the second call does not replace the first.
    const size_t before = scene().Routines().Count();
    rival.Rival().Run(false);
    rival.Rival().Run(true);
    EXPECT_EQ(scene().Routines().Count(), before + 2);
    // Each drops the target within 5 to 10 seconds.
    auto citizens = MakeCitizens({Vec3(10.0f, 0.0f, 0.0f)});
    engine.Tick();
    ASSERT_NE(rival.Rival().Target(), nullptr);
    // A drop shows for one frame: the next frame's steering picks the nearest again.
    int drops = 0;
    bool wasDropped = false;
    // Eleven seconds hold one or two drops per routine, as a third would need at least 15 s; two
    // routines give 2 to 4.
    for (int i = 0; i < 60 * 11; ++i) {
        engine.Tick();
        const bool dropped = rival.Rival().Target() == nullptr;
        EXPECT_FALSE(dropped && wasDropped);
        drops += dropped ? 1 : 0;
        wasDropped = dropped;
    }
    EXPECT_GE(drops, 2);
    EXPECT_LE(drops, 4);
}

TEST_F(DinoRivalTest, SpeedChangesAndTheirResets)
{
    Zarvok rival = MakeRival(Vec3(0.0f), 1, 6.0f);
    DinoMovement& m = *rival.Movement;
    engine.Tick();
    m.SetSpeedMovementByPercent(50, 4.0f);
    EXPECT_FLOAT_EQ(m.SpeedMovement, 9.0f);
    EXPECT_FLOAT_EQ(rival.Rival().Agent()->Speed(), 9.0f);
    engine.Ticks(60);
    // Made 1 s after the first change, this brings a reset at about 11 s, while the first one is
    // due at 4 s.
    m.SetSpeedMovementDirect(20.0f, 10.0f);
    engine.Ticks(60 * 3 + 5);
    // The first reset also undoes the later change: resets are never cancelled.
    EXPECT_FLOAT_EQ(m.SpeedMovement, 6.0f);
    EXPECT_FLOAT_EQ(rival.Rival().Agent()->Speed(), 6.0f);

    // About 4 s have passed. The next 8 s cross the 11 s mark, so the pending reset takes 9 back
    // to 6 although this change asked for none.
    m.SetSpeedMovementByPercent(50, 0.0f);
    engine.Ticks(60 * 8);
    EXPECT_FLOAT_EQ(m.SpeedMovement, 6.0f) << "the 10 s reset came due meanwhile";
    m.SetSpeedMovementByPercent(50, 0.0f);
    engine.Ticks(60 * 5);
    EXPECT_FLOAT_EQ(m.SpeedMovement, 9.0f) << "with time 0 the change lasts";
}

TEST_F(DinoRivalTest, StopsThroughItsAgentAndIsNeverReportedWalking)
{
    Zarvok rival = MakeRival(Vec3(0.0f), 1);
    engine.Tick();
    rival.Movement->Stop(true);
    EXPECT_TRUE(rival.Rival().Agent()->IsStopped());
    rival.Movement->Stop(false);
    EXPECT_FALSE(rival.Rival().Agent()->IsStopped());
    rival.Movement->StopByTime(5.0f);
    EXPECT_FALSE(rival.Rival().Agent()->IsStopped());
    rival.Rival().Agent()->SetEnabled(false);
    rival.Movement->Stop(true); // a switched-off agent is left alone
    // The agent is switched on again before the check, to show that the stop was not kept for
    // later.
    rival.Rival().Agent()->SetEnabled(true);
    EXPECT_FALSE(rival.Rival().Agent()->IsStopped());
    EXPECT_FALSE(rival.Movement->IsMovement());

    rival.Movement->MoveTween(Vec3(3.0f, 0.0f, 0.0f));
    engine.Ticks(20);
    EXPECT_NEAR(rival.Position().x, 3.0f, 0.3f);
}

TEST_F(DinoRivalTest, SimulatedMealsAddOneOrTwoAndStopAtDeath)
{
    Zarvok rival = MakeRival(Vec3(0.0f), 1);
    rival.Profile->LevelDinoConfig.EnemyToNextLevel = 1000000;
    auto& meals = rival.Root->AddComponent<DinoRivalLevelUp>();
    meals.TimeEats = {0.1f, 0.2f};
    meals.Meats = {1, 3};
    std::set<int32_t> amounts;
    int count = 0;
    rival.Profile->OnKillEnemyCallback.AddListener([&](bool, int32_t n) {
        amounts.insert(n);
        ++count;
    });
    engine.Ticks(60 * 10);
    // At the longest pause, 0.2 s, ten seconds hold 50 meals; 45 leaves room for pauses rounded up
    // to whole frames. The upper end of Meats is left out, so {1, 3} gives 1 and 2.
    EXPECT_GE(count, 45);
    EXPECT_EQ(amounts, (std::set<int32_t>{1, 2}));

    rival.Controller->Death();
    const int32_t total = rival.Profile->TotalEnemy;
    // A living rival would eat at least four more times in this second, so an unchanged total
    // means the meals stopped.
    engine.Ticks(60);
    EXPECT_EQ(rival.Profile->TotalEnemy, total);
}

TEST_F(DinoRivalTest, TheIndicatorTakesTheParticipantsColourAfterASecond)
{
    auto& room = scene().CreateObject("RoomManager").AddComponent<RoomManager>();
    const zk::Vec4 colour{0.2f, 0.4f, 0.6f, 0.5f};
    // Index 1 matches the UserId set in MakeRival. Entry 0 is white, as the marker is before the
    // change, so taking the wrong entry would show as no change.
    room.ColorList = {zk::Vec4(1.0f), colour};
    Zarvok rival = MakeRival(Vec3(0.0f), 1);
    auto& indicator = rival.Root->AddComponent<WayPointIndicator>();
    auto& waypoint = rival.Root->AddComponent<DinoRivalWayPoint>();
    waypoint.WayPoint = &indicator;
    engine.Ticks(55);
    EXPECT_EQ(indicator.OffScreenMarkerColor, zk::Vec4(1.0f));
    engine.Ticks(10);
    for (zk::Vec4 c : {indicator.OnScreenSpriteColor, indicator.OffScreenSpriteColor,
                       indicator.OnScreenCenteredColor, indicator.OffScreenMarkerColor,
                       indicator.OnScreenCenteredSpriteColor})
        EXPECT_EQ(c, colour);
}

} // namespace
} // namespace zarvok::test
