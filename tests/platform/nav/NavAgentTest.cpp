/*
 * Runs navigation agents on a small baked level and checks where they end up. A test creates
 * objects with a NavAgent, gives them destinations and ticks the engine, which moves their
 * transforms. The agents depend on the NavService of the active scene, which owns the loaded mesh
 * and has a limited number of places. The fixture loads the mesh before the test body, while one
 * test switches to a new scene to see agents wait for it.
 */
#include "NavTestLevel.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavService.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

// Baked on the first call and then shared, so the tests in this file pay for one bake only.
const std::vector<uint8_t>& LevelFile()
{
    static const std::vector<uint8_t> file = BakeSmallLevel();
    return file;
}

class NavAgentTest : public ::testing::Test {
protected:
    Engine engine;
    // Looked up afresh on each call, because a test that loads another scene must get that scene's
    // service and not the old one.
    NavService& nav() { return SceneManager::Active().Service<NavService>(); }

    void SetUp() override { ASSERT_TRUE(nav().LoadNavMesh(LevelFile())); }

    NavAgent& MakeAgent(Vec3 at, float speed = 4.0f)
    {
        GameObject& o = SceneManager::Active().CreateObject("Citizen");
        // The position is set before the component is added, so the agent starts its life at the
        // right spot.
        o.transform().SetPosition(at);
        auto& agent = o.AddComponent<NavAgent>();
        agent.SetSpeed(speed);
        return agent;
    }
};

TEST_F(NavAgentTest, ReachesADestinationAroundAnObstacle)
{
    // Straight across would cross the building (|x| < 12, |z| < 1).
    NavAgent& agent = MakeAgent(Vec3(0.0f, 0.0f, -8.0f));
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(Vec3(0.0f, 0.0f, 8.0f)));
    float start = 0.0f;
    bool crossedInside = false, reached = false;
    for (int i = 0; i < 60 * 20 && !reached; ++i) {
        engine.Tick();
        // Read early in the walk, after the sixth tick, while nearly the whole route is still
        // ahead.
        if (i == 5)
            start = agent.RemainingDistance();
        Vec3 p = agent.transform().Position();
        // Collected over the whole walk, since being inside at a single tick is already a failure.
        crossedInside |= std::abs(p.x) < 12.0f && std::abs(p.z) < 1.0f;
        reached = glm::length(p - Vec3(0.0f, 0.0f, 8.0f)) < 0.3f;
    }
    EXPECT_TRUE(reached);
    EXPECT_FALSE(crossedInside) << "walked through the building";
    // The straight line is 16 long. Round the end of the wall at x = 12 it is about 13.9 + 2 +
    // 13.9 = 29.8, so a value above 24 cannot be the straight distance.
    EXPECT_GT(start, 2.0f * 12.0f) << "the remaining distance follows the path round the wall";
    EXPECT_LT(agent.RemainingDistance(), 0.3f);
    // Facing the way it walked last: roughly +z on the final leg.
    EXPECT_GT(agent.transform().Forward().z, 0.0f);
}

TEST_F(NavAgentTest, StopResumeSpeedAndVelocity)
{
    NavAgent& agent = MakeAgent(Vec3(-15.0f, 0.0f, 10.0f), 3.0f);
    ASSERT_TRUE(agent.SetDestination(Vec3(15.0f, 0.0f, 10.0f)));
    // Two seconds at speed 3 cover about 6 of the 30 units, so the agent is still under way when
    // its velocity is read.
    engine.RunFor(2.0);
    EXPECT_NEAR(glm::length(agent.Velocity()), 3.0f, 0.1f);
    float x = agent.transform().Position().x;

    agent.SetStopped(true);
    // The velocity has to read zero at once, before another tick has run.
    EXPECT_EQ(agent.Velocity(), Vec3(0.0f));
    engine.RunFor(1.0);
    EXPECT_NEAR(agent.transform().Position().x, x, 0.01f) << "stopped agents stand still";
    EXPECT_TRUE(agent.HasDestination());

    agent.SetSpeed(6.0f);
    agent.SetStopped(false);
    engine.RunFor(2.0);
    EXPECT_NEAR(glm::length(agent.Velocity()), 6.0f, 0.2f);
    // Two seconds at speed 6 give at most 12 units; the bound of 8 leaves room for speeding up
    // again.
    EXPECT_GT(agent.transform().Position().x, x + 8.0f);
}

TEST_F(NavAgentTest, WarpAndMovesByTheGame)
{
    NavAgent& agent = MakeAgent(Vec3(-15.0f, 0.0f, 10.0f));
    EXPECT_FALSE(agent.Warp(Vec3(100.0f, 0.0f, 100.0f))) << "no navmesh there";
    ASSERT_TRUE(agent.Warp(Vec3(15.0f, 0.0f, -10.0f)));
    EXPECT_NEAR(agent.transform().Position().x, 15.0f, 0.01f);
    agent.SetDestination(Vec3(15.0f, 0.0f, -15.0f));
    engine.RunFor(0.5);
    // A tween or respawn moves the object: the agent carries on from there.
    agent.transform().SetPosition(Vec3(-15.0f, 0.0f, -10.0f));
    engine.Tick();
    // One tick later the agent is still on the left side: it took over the new position and was
    // not pulled back to x = 15.
    EXPECT_LT(agent.transform().Position().x, -14.0f);
    // The destination survived the move. It is now about 30.4 units away, some 7.6 seconds at the
    // default speed of 4.
    engine.RunFor(12.0);
    EXPECT_LT(glm::length(agent.transform().Position() - Vec3(15.0f, 0.0f, -15.0f)), 0.3f);
}

TEST_F(NavAgentTest, UnreachableDestinationKeepsTheOldOne)
{
    NavAgent& agent = MakeAgent(Vec3(-15.0f, 0.0f, 10.0f));
    ASSERT_TRUE(agent.SetDestination(Vec3(-15.0f, 0.0f, 15.0f)));
    EXPECT_FALSE(agent.SetDestination(Vec3(500.0f, 0.0f, 500.0f)));
    // The refused call must not have overwritten the goal, which the agent then reaches 5 units
    // further on.
    EXPECT_NEAR(agent.Destination().z, 15.0f, 0.3f);
    engine.RunFor(3.0);
    EXPECT_LT(glm::length(agent.transform().Position() - Vec3(-15.0f, 0.0f, 15.0f)), 0.3f);
}

TEST_F(NavAgentTest, ReenabledAgentStartsAfresh)
{
    NavAgent& agent = MakeAgent(Vec3(-15.0f, 0.0f, 10.0f));
    agent.SetDestination(Vec3(15.0f, 0.0f, 10.0f));
    agent.SetStopped(true);
    agent.gameObject().SetActive(false);
    // Deactivating the object gives up its place with the service, so the move below happens while
    // no agent exists there.
    EXPECT_EQ(nav().AgentCount(), 0u);
    agent.gameObject().transform().SetPosition(Vec3(-15.0f, 0.0f, -10.0f));
    agent.gameObject().SetActive(true);
    EXPECT_FALSE(agent.IsStopped()) << "a stop does not carry over into the next life";
    EXPECT_FALSE(agent.HasDestination());
    // Given only after the object is active again, as the earlier destination was dropped.
    // Arriving also shows that the agent started from its new position.
    agent.SetDestination(Vec3(-15.0f, 0.0f, -15.0f));
    engine.RunFor(3.0);
    EXPECT_LT(glm::length(agent.transform().Position() - Vec3(-15.0f, 0.0f, -15.0f)), 0.3f);
}

TEST_F(NavAgentTest, AgentsWaitForTheNavMeshAndAFullCrowdIsReported)
{
    // A fresh scene: the agent exists before its level's navmesh is loaded.
    SceneManager::Register("Later", [](Scene&) {});
    SceneManager::LoadSceneNow("Later");
    // With a single place, the agent created first gets it when the mesh loads and the second is
    // left out.
    nav().SetCapacity(1);
    NavAgent& first = MakeAgent(Vec3(-15.0f, 0.0f, 10.0f));
    NavAgent& second = MakeAgent(Vec3(-14.0f, 0.0f, 10.0f));
    // Accepted although there is no mesh yet; the agent keeps the request and walks there after
    // loading.
    EXPECT_TRUE(first.SetDestination(Vec3(-15.0f, 0.0f, 15.0f)));
    EXPECT_FALSE(first.IsOnNavMesh());
    // Created before the load, because the message about the full crowd is logged during it.
    LogCapture log;
    ASSERT_TRUE(nav().LoadNavMesh(LevelFile()));
    EXPECT_TRUE(first.IsOnNavMesh());
    EXPECT_FALSE(second.IsOnNavMesh());
    EXPECT_TRUE(log.Contains("crowd is full"));
    engine.RunFor(3.0);
    EXPECT_LT(glm::length(first.transform().Position() - Vec3(-15.0f, 0.0f, 15.0f)), 0.3f);
    // A broken file is refused with a message, and the loaded mesh stays.
    std::vector<uint8_t> broken(LevelFile().begin(), LevelFile().begin() + 100);
    EXPECT_FALSE(nav().LoadNavMesh(broken));
    EXPECT_TRUE(log.Contains("truncated"));
    EXPECT_TRUE(first.IsOnNavMesh());
}

TEST_F(NavAgentTest, ServiceSamplesPositionsLikeTheMesh)
{
    NavHit hit;
    EXPECT_TRUE(nav().SamplePosition(Vec3(5.0f, 0.0f, 10.0f), 1.0f, NavArea::WalkableMask, hit));
    // The point is the middle of the building, at least 1 unit from its sides, so a radius of 0.5
    // finds no ground.
    EXPECT_FALSE(nav().SamplePosition(Vec3(0.0f, 0.0f, 0.0f), 0.5f, NavArea::WalkableMask, hit));
}

} // namespace
} // namespace zk::test
