/*
 * Drives people through their life (idle, run, flee, frozen, dead and back from the pool) by
 * ticking the engine and reading the controller, its navigation agent and the shared scheduler.
 * Most tests spawn a person with the fixture, which leaves it idle, and then call Run, which
 * starts one wander and one flee routine. The template reads the fixture's values when it builds a
 * person, so a test changes them before spawning. Waits are given in frames of 1/60 s or in
 * seconds, chosen to fall clearly before or after the controller's delays. Animation tests read
 * what the recording components were asked to play.
 */
#include "CityFixture.h"

#include "platform/core/Time.h"

#include <regex>
#include <set>

namespace zarvok::test {
namespace {

class EnemyControllerTest : public CityFixture {};

// A person with no navigation agent stays exactly where it is put.
EnemyController& MakeStandingPerson(Vec3 at, float distanceForFlee)
{
    auto& o = zk::SceneManager::Active().CreateObject("Person");
    o.transform().SetPosition(at);
    auto& e = o.AddComponent<EnemyController>();
    e.AnimatorType = GameEnum::EnemyAnimatorType::None;
    e.DistanceForFlee = distanceForFlee;
    return e;
}

// All cases share one person, and the player moves along x at the same z, so the distance is just
// the difference in x. At 7 it is exactly 6 and the person stays; at 6.99 it is 5.99 and the
// person flees; -5 is again exactly 6, from the other side.
TEST_F(EnemyControllerTest, FleesOnlyWhenStrictlyCloserThanTheFleeDistance)
{
    struct Case {
        float PlayerX;
        bool Flees;
    };
    // The person stands at x = 1 and flees below 6 units.
    zk::GameObject& player = MakePlayer(Vec3(0.0f));
    // Without an agent the person cannot run off, so a case that flees does not shift the distance
    // for the next one.
    EnemyController& e = MakeStandingPerson(Vec3(1.0f, 0.0f, 2.0f), 6.0f);
    for (Case c : {Case{7.0f, false}, Case{6.99f, true}, Case{7.01f, false}, Case{1.0f, true}, Case{-5.0f, false}}) {
        SCOPED_TRACE(c.PlayerX);
        player.transform().SetPosition(Vec3(c.PlayerX, 0.0f, 2.0f));
        e.Run(); // a new life: not fleeing until the first check
        // Four ticks are about 0.07 s, still before the first check; four more make about 0.13 s,
        // just past it.
        engine.Ticks(4);
        EXPECT_FALSE(e.IsFlee()) << "the first check waits 0.1 s";
        engine.Ticks(4);
        EXPECT_EQ(e.IsFlee(), c.Flees);
    }
}

TEST_F(EnemyControllerTest, AFleeingPersonRunsStraightAwayAndTakesNoWanderTarget)
{
    MakePlayer(Vec3(3.0f, 0.0f, 0.0f));
    // Must be set before the spawn, because the template copies the speed into the new person.
    values.Speed = 0.0f; // stays in range, so it keeps fleeing
    EnemyController& e = SpawnPerson(Vec3(0.0f, 0.0f, 0.0f));
    e.Run();
    engine.RunFor(0.2);
    ASSERT_TRUE(e.IsFlee());
    const Vec3 pos = e.transform().Position();
    // The flee target is the offset from the player, scaled and added to the person's position: 0
    // + 2 * (0 - 3) gives x = -6. The checks leave 0.3 of slack.
    const Vec3 expected = pos + values.MultiplierFlee * (pos - Vec3(3.0f, 0.0f, 0.0f));
    ASSERT_TRUE(e.Agent()->HasDestination());
    EXPECT_NEAR(e.Agent()->Destination().x, expected.x, 0.3f);
    EXPECT_NEAR(e.Agent()->Destination().z, expected.z, 0.3f);
    // The 2-to-5-second wander ticks come and go; none replaces the flee target.
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of half a second make 6 s, longer than the longest wander gap of 5 s, so at
        // least one wander tick falls inside the loop.
        engine.RunFor(0.5);
        EXPECT_NEAR(e.Agent()->Destination().x, expected.x, 0.3f) << i;
        EXPECT_NEAR(e.Agent()->Destination().z, expected.z, 0.3f) << i;
    }
}

// The start distance is about 2.2, well inside the flee distance of 6. The player stands on the
// positive x side, so running away must end at a negative x.
TEST_F(EnemyControllerTest, AFleeingPersonGainsDistanceFromThePlayer)
{
    MakePlayer(Vec3(2.0f, 0.0f, 1.0f));
    EnemyController& e = SpawnPerson(Vec3(0.0f, 0.0f, 0.0f));
    e.Run();
    const float before = glm::distance(e.transform().Position(), Vec3(2.0f, 0.0f, 1.0f));
    engine.RunFor(1.0);
    const Vec3 p = e.transform().Position();
    EXPECT_GT(glm::distance(p, Vec3(2.0f, 0.0f, 1.0f)), before + 1.0f);
    EXPECT_LT(p.x, 0.0f) << "away from the player, not round it";
}

TEST_F(EnemyControllerTest, WanderTargetsComeEveryTwoToFiveSeconds)
{
    // No player: nothing to flee, every target is a walkable point near the person.
    EnemyController& e = SpawnPerson(Vec3(0.0f, 0.0f, 0.0f));
    e.Run();
    // Five ticks are about 0.083 s and seven about 0.117 s, one on each side of the 0.1 s delay.
    engine.Ticks(5);
    EXPECT_FALSE(e.Agent()->HasDestination()) << "the first target comes after 0.1 s";
    engine.Ticks(2);
    ASSERT_TRUE(e.Agent()->HasDestination());
    Vec3 last = e.Agent()->Destination();
    double lastAt = zk::Time::Seconds();
    std::vector<double> gaps;
    while (zk::Time::Seconds() < 40.0) {
        engine.Tick();
        const Vec3 d = e.Agent()->Destination();
        // A new target is noticed only by a changed destination, so the time is taken at the frame
        // where the change is seen.
        if (d != last) {
            gaps.push_back(zk::Time::Seconds() - lastAt);
            last = d;
            lastAt = zk::Time::Seconds();
        }
    }
    // Even if each gap were the full 5 s, seven of them fit between the first target and the 40 s
    // mark.
    ASSERT_GE(gaps.size(), 7u);
    for (double g : gaps) {
        EXPECT_GE(g, 2.0 - 1e-3);
        // A routine resumes on a whole frame, so a gap may run over by up to two frames.
        EXPECT_LE(g, 5.0 + 2.0 / 60.0);
    }
}

TEST_F(EnemyControllerTest, WanderTargetsAreWalkablePointsNearThePersonOrTheOrigin)
{
    EnemyController& near = SpawnPerson(Vec3(10.0f, 0.0f, -5.0f));
    for (int i = 0; i < 50; ++i) {
        const Vec3 t = near.RandomNavMeshLocation(4.0f);
        // The bound is twice the radius passed in, not the radius itself: 2 * 4 = 8.
        EXPECT_LE(glm::distance(t, near.transform().Position()), 8.0f + 1e-3f);
        EXPECT_NEAR(t.y, 0.0f, 0.5f) << "on the ground";
    }
    // Far outside the walkable square nothing is found within the radius.
    EnemyController& lost = MakeStandingPerson(Vec3(400.0f, 0.0f, 400.0f), 1.0f);
    // The zero vector is the answer when no walkable point is found, so it does not by itself mean
    // a target near the person.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lost.RandomNavMeshLocation(4.0f), Vec3(0.0f));
}

TEST_F(EnemyControllerTest, AboutTwoInFiveWanderTargetsLieAroundThePlayer)
{
    // Within reach: the player's centre is 14 m away, its sphere at most 19 m.
    const Vec3 player(-4.0f, 0.0f, 4.0f);
    MakePlayer(player);
    EnemyController& e = SpawnPerson(Vec3(6.0f, 0.0f, -6.0f));
    int towardPlayer = 0;
    bool heightVaries = false;
    const int draws = 1000;
    for (int i = 0; i < draws; ++i) {
        const Vec3 t = e.RandomNavMeshLocation(5.0f);
        if (glm::distance(t, player) <= 5.0f + 1e-3f) {
            ++towardPlayer;
            heightVaries |= std::abs(t.y) > 0.5f;
        }
    }
    // Draws 61..99 of 0..99.
    EXPECT_GT(towardPlayer, draws * 0.33);
    EXPECT_LT(towardPlayer, draws * 0.45);
    EXPECT_TRUE(heightVaries) << "the sphere around the player is not matched to the ground";
}

TEST_F(EnemyControllerTest, AWanderTowardAFarPlayerAimsOnlyTheReachAlongTheWay)
{
    const Vec3 player(-30.0f, 0.0f, 30.0f);
    MakePlayer(player);
    const Vec3 from(30.0f, 0.0f, -30.0f);
    EnemyController& e = SpawnPerson(from);
    const Vec3 toPlayer = glm::normalize(player - from);
    int towardPlayer = 0;
    for (int i = 0; i < 300; ++i) {
        const Vec3 t = e.RandomNavMeshLocation(5.0f);
        // Height is dropped because points round the player vary in y, and the reach is compared
        // on the ground plane.
        const Vec3 step(t.x - from.x, 0.0f, t.z - from.z);
        // Length tells the two kinds apart: a local wander ends within 10, while a target toward
        // the far player is cut to exactly the reach.
        if (glm::length(step) < EnemyController::MaxWanderReach - 1e-3f) {
            EXPECT_LE(glm::distance(t, from), 10.0f + 1e-3f) << "a local wander, within twice the radius";
            continue;
        }
        ++towardPlayer;
        EXPECT_NEAR(glm::length(step), EnemyController::MaxWanderReach, 1e-3f);
        // The sphere of 5 m round a player 85 m away is seen within 3.4 degrees.
        EXPECT_GT(glm::dot(glm::normalize(step), toPlayer), std::cos(glm::radians(3.5f)));
    }
    // With 39 in 100 about 117 of 300 are expected, and the limits are 99 and 135.
    EXPECT_GT(towardPlayer, 300 * 0.33);
    EXPECT_LT(towardPlayer, 300 * 0.45);
}

TEST_F(EnemyControllerTest, CodeIdIsANewGuidTextForEveryRun)
{
    EnemyController& e = SpawnPerson(Vec3(0.0f));
    EXPECT_TRUE(e.CodeId().empty()) << "a standing person has not run yet";
    const std::regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        e.Run();
        // Copied into a string of its own, since the next Run gives the person a new id.
        std::string id(e.CodeId());
        EXPECT_TRUE(std::regex_match(id, guid)) << id;
        seen.insert(id);
    }
    // A set drops duplicates, so 20 entries mean that no id came twice.
    EXPECT_EQ(seen.size(), 20u);
}

TEST_F(EnemyControllerTest, RunningTwiceKeepsOneWanderAndOneFleeRoutine)
{
    EnemyController& e = SpawnPerson(Vec3(0.0f));
    e.Run();
    e.Run();
    // One wander and one flee routine. If the second Run did not replace those of the first, there
    // would be four.
    EXPECT_EQ(EnemyScheduler::Current().Count(), 2u);
    EXPECT_TRUE(EnemyScheduler::Current().IsRunning(e.RunHandle()));
    EXPECT_TRUE(EnemyScheduler::Current().IsRunning(e.FleeHandle()));
}

// Each death needs a person of its own, and the spawn counts are running totals: the third death
// brings the splash without blood to 2. Switching the setting between deaths shows that it is not
// remembered from the spawn.
TEST_F(EnemyControllerTest, DeathSpawnsTheSplashOfTheBloodSettingReadAtEachDeath)
{
    EnemyController& a = SpawnPerson(Vec3(1.0f, 0.0f, 0.0f));
    EnemyController& b = SpawnPerson(Vec3(2.0f, 0.0f, 0.0f));
    EnemyController& c = SpawnPerson(Vec3(3.0f, 0.0f, 0.0f));
    a.Death(); // blood never set: off
    EXPECT_EQ(Spawns(PoolConstants::EnemyBiteNoBlood), 1);
    EXPECT_EQ(Spawns(PoolConstants::EnemyBite), 0);
    SettingSave::BloodOn();
    b.Death();
    EXPECT_EQ(Spawns(PoolConstants::EnemyBite), 1);
    SettingSave::BloodOff();
    c.Death();
    EXPECT_EQ(Spawns(PoolConstants::EnemyBiteNoBlood), 2);
}

TEST_F(EnemyControllerTest, DeathStopsTheRoutinesAndReturnsThePersonToThePool)
{
    EnemyController& e = SpawnPerson(Vec3(0.0f));
    e.Run();
    // Taken before the death, so that the checks below ask about the routines of this very life.
    const zk::RoutineHandle run = e.RunHandle(), flee = e.FleeHandle();
    e.Death();
    EXPECT_TRUE(e.IsDeath());
    EXPECT_FALSE(e.gameObject().ActiveSelf());
    EXPECT_FALSE(EnemyScheduler::Current().IsRunning(run));
    EXPECT_FALSE(EnemyScheduler::Current().IsRunning(flee));
    // This person is the only one spawned, so one free instance means that it went back exactly
    // once.
    EXPECT_EQ(pool->FreeCount("Citizen"), 1u);
    engine.RunFor(1.0); // nothing runs on behalf of the dead person
    EXPECT_EQ(EnemyScheduler::Current().Count(), 0u);
}

// The pool hands out the same object again, so whatever the first life left behind (dead flag, id,
// stopped agent) has to be reset by the spawn or by Run.
TEST_F(EnemyControllerTest, APersonBackFromThePoolRunsAgainAsANewLife)
{
    EnemyController& e = SpawnPerson(Vec3(0.0f));
    e.Run();
    const std::string firstLife(e.CodeId());
    e.Death();
    ASSERT_TRUE(e.Agent() == nullptr || e.Agent()->IsStopped());

    auto* again = pool->Spawn<EnemyController>(*person, Vec3(5.0f, 0.0f, 5.0f), zk::IdentityQuat());
    ASSERT_EQ(again, &e) << "the only free instance";
    again->Run();
    EXPECT_FALSE(again->IsDeath());
    EXPECT_NE(std::string(again->CodeId()), firstLife);
    EXPECT_FALSE(again->Agent()->IsStopped()) << "the stop given at death does not carry over";
    // Leaves time for the first wander target after 0.1 s and for walking part of the way to it.
    engine.RunFor(1.5);
    EXPECT_GT(glm::distance(again->transform().Position(), Vec3(5.0f, 0.0f, 5.0f)), 0.5f) << "it moves again";
}

TEST_F(EnemyControllerTest, AFrozenPersonStandsStillAndCannotDie)
{
    EnemyController& e = SpawnPerson(Vec3(0.0f));
    e.Run();
    // Lets the person get a target and start walking, so that standing still afterwards is due to
    // the freeze.
    engine.RunFor(0.5);
    // Freezing sets the same flag as dying but keeps the object active. The later Death then has
    // no effect: no splash and no return to the pool.
    e.Static();
    EXPECT_TRUE(e.IsDeath());
    EXPECT_TRUE(e.Agent()->IsStopped());
    EXPECT_EQ(EnemyScheduler::Current().Count(), 0u);
    const Vec3 at = e.transform().Position();
    engine.RunFor(3.0);
    EXPECT_LT(glm::distance(e.transform().Position(), at), 0.05f);
    e.Death();
    EXPECT_TRUE(e.gameObject().ActiveSelf()) << "still visible, not returned";
    EXPECT_EQ(Spawns(PoolConstants::EnemyBiteNoBlood), 0);
    const Vec3 target = e.Agent()->Destination();
    e.SetDestination(Vec3(10.0f, 0.0f, 10.0f));
    EXPECT_EQ(e.Agent()->Destination(), target) << "a dead person takes no new target";
}

TEST_F(EnemyControllerTest, StoppingTheSchedulerStopsEveryPerson)
{
    std::vector<EnemyController*> people;
    for (int i = 0; i < 5; ++i) {
        people.push_back(&SpawnPerson(Vec3(-10.0f + 5.0f * static_cast<float>(i), 0.0f, 0.0f)));
        people.back()->Run();
    }
    engine.RunFor(0.5);
    EnemyScheduler::Current().StopAll();
    EXPECT_EQ(EnemyScheduler::Current().Count(), 0u);
    std::vector<Vec3> targets;
    for (auto* p : people)
        targets.push_back(p->Agent()->Destination());
    // Longer than the 5 s maximum between wander targets, so a routine that was still alive would
    // have set a new one. Targets are compared and not positions, because stopping the scheduler
    // is not the same as stopping the agents.
    engine.RunFor(8.0);
    for (size_t i = 0; i < people.size(); ++i)
        EXPECT_EQ(people[i]->Agent()->Destination(), targets[i]) << "no new wander target";
}

// A clip of -1 or a null state means that this kind of animation must not be asked to play at all.
struct AnimationCase {
    GameEnum::EnemyAnimatorType Type;
    std::vector<int> Requests; // in one frame, in order
    int ExpectedClip;          // baked
    const char* ExpectedState; // rigged
};

TEST_F(EnemyControllerTest, PlaysTheLastRequestedClipAfterAShortDelay)
{
    // The pairs 0, 1 and 1, 0 show that order decides and not the number. For a rigged person 0
    // gives "Idle", and both 1 and 3 give "Run". With no animator neither component is called.
    const AnimationCase cases[] = {
        {GameEnum::EnemyAnimatorType::Baked, {1}, 1, nullptr},
        {GameEnum::EnemyAnimatorType::Baked, {0, 1}, 1, nullptr},
        {GameEnum::EnemyAnimatorType::Baked, {1, 0}, 0, nullptr},
        {GameEnum::EnemyAnimatorType::Rigged, {0}, -1, "Idle"},
        {GameEnum::EnemyAnimatorType::Rigged, {1}, -1, "Run"},
        {GameEnum::EnemyAnimatorType::Rigged, {3}, -1, "Run"},
        {GameEnum::EnemyAnimatorType::None, {0, 1}, -1, nullptr},
    };
    int n = 0;
    for (const AnimationCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        SCOPED_TRACE(::testing::PrintToString(c.Requests));
        const GameEnum::EnemyAnimatorType type = c.Type;
        // Each case gets a template under its own name, so the pool cannot hand it a person of an
        // earlier case. The type is captured by value for use when the person is built.
        auto& t = zk::Resources::RegisterTemplate("Animated" + std::to_string(n++), [type](zk::GameObject& r) {
            r.AddComponent<EnemyController>().AnimatorType = type;
            r.AddComponent<RecordingBaked>();
            r.AddComponent<RecordingRigged>();
        });
        // Spawned directly and not through SpawnPerson, whose Idle would add a request of its own
        // before those of the case.
        auto* e = pool->Spawn<EnemyController>(t, Vec3(0.0f), zk::IdentityQuat());
        ASSERT_NE(e, nullptr);
        auto* baked = e->gameObject().GetComponent<RecordingBaked>();
        auto* rigged = e->gameObject().GetComponent<RecordingRigged>();
        e->InitAnimator();
        for (int r : c.Requests)
            e->PlayAnimation(r);
        const uint64_t asked = zk::Time::FrameCount();
        engine.Ticks(10);
        if (c.ExpectedClip >= 0) {
            // One call even after two requests in a frame: the later one replaces the earlier
            // instead of queueing behind it.
            EXPECT_EQ(baked->Count, 1);
            EXPECT_EQ(baked->Last.Clip, c.ExpectedClip);
            // At 60 frames a second 0.05 s is 3 frames, so the clip may not start before that.
            EXPECT_GE(baked->Last.Frame, asked + 3) << "0.05 s later";
        } else {
            EXPECT_EQ(baked->Count, 0);
        }
        if (c.ExpectedState) {
            EXPECT_EQ(rigged->Count, 1);
            EXPECT_EQ(rigged->Last.State, c.ExpectedState);
        } else {
            EXPECT_EQ(rigged->Count, 0);
        }
    }
}

TEST_F(EnemyControllerTest, ARequestWithinTheDelayReplacesThePendingOne)
{
    EnemyController& e = SpawnPerson(Vec3(0.0f)); // Idle asks for clip 0
    engine.Ticks(1);
    e.PlayAnimation(1); // 1/60 s later, inside the 0.05 s
    // Long enough for both requests to come due, so a count of 1 shows that the idle clip was
    // dropped and not merely late.
    engine.Ticks(10);
    auto* baked = e.gameObject().GetComponent<RecordingBaked>();
    EXPECT_EQ(baked->Count, 1);
    EXPECT_EQ(baked->Last.Clip, 1);
}

} // namespace
} // namespace zarvok::test
