#include "PhysicsScene.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

class CharacterBodyTest : public ::testing::Test {
protected:
    Engine engine;

    // A capsule of radius 0.5 and height 2 standing with its feet at `feet`.
    CharacterBody& MakeCharacter(Vec3 feet)
    {
        GameObject& o = ActiveScene().CreateObject("Walker");
        o.transform().SetPosition(feet);
        auto& body = o.AddComponent<CharacterBody>(0.5f, 2.0f);
        body.SetCenter(Vec3(0.0f, 1.0f, 0.0f));
        return body;
    }

    // Walks with the game's own step: a horizontal step plus gravity scaled like it.
    static void Walk(CharacterBody& body, Vec3 direction, float speed, int frames, Engine& e)
    {
        const float dt = Time::TickSeconds;
        for (int i = 0; i < frames; ++i) {
            e.Tick();
            Vec3 step = direction * speed * dt;
            step.y = -60.0f * dt * speed * dt;
            body.Move(step);
        }
    }
};

TEST_F(CharacterBodyTest, StandsOnTheGroundUnderGravity)
{
    MakeGround();
    CharacterBody& body = MakeCharacter(Vec3(0.0f, 0.5f, 0.0f));
    Walk(body, Vec3(0.0f), 10.0f, 60, engine);
    Vec3 feet = body.transform().Position();
    EXPECT_NEAR(feet.y, 0.0f, 0.05f) << "falls onto the ground and stays on it";
    EXPECT_TRUE(body.IsGrounded());
    EXPECT_EQ(body.LastCollisionFlags() & CollidedBelow, CollidedBelow);
    EXPECT_NEAR(feet.x, 0.0f, 1e-4f);
    EXPECT_NEAR(feet.z, 0.0f, 1e-4f);
}

TEST_F(CharacterBodyTest, WalkingIntoAWallStopsAtItAndSlidesAlong)
{
    MakeGround();
    // A wall whose face is the plane x = 5.
    MakeBox("Wall", Vec3(6.0f, 2.0f, 0.0f), Vec3(2.0f, 4.0f, 40.0f));
    CharacterBody& body = MakeCharacter(Vec3(0.0f, 0.0f, 0.0f));

    // Diagonally into the wall: x is stopped, z keeps going.
    Vec3 diagonal = glm::normalize(Vec3(1.0f, 0.0f, 1.0f));
    Walk(body, diagonal, 10.0f, 120, engine);
    Vec3 feet = body.transform().Position();
    EXPECT_LE(feet.x, 4.5f + 1e-3f) << "never enters the wall";
    EXPECT_GE(feet.x, 4.4f) << "stops at the wall, not short of it";
    EXPECT_GT(feet.z, 8.0f) << "slides along the wall";
    EXPECT_NEAR(feet.y, 0.0f, 0.05f);
    EXPECT_TRUE(body.LastCollisionFlags() & CollidedSides);

    // Sliding speed is the along-wall part of the step.
    Vec3 v = body.Velocity();
    EXPECT_NEAR(v.x, 0.0f, 0.05f);
    EXPECT_NEAR(v.z, 10.0f * diagonal.z, 0.3f);

    // Straight into the wall: no progress at all, and the velocity says so.
    float x = feet.x, z = feet.z;
    Walk(body, Vec3(1.0f, 0.0f, 0.0f), 10.0f, 30, engine);
    EXPECT_NEAR(body.transform().Position().x, x, 1e-3f);
    EXPECT_NEAR(body.transform().Position().z, z, 1e-3f);
    EXPECT_LT(glm::length(Vec3(body.Velocity().x, 0.0f, body.Velocity().z)), 0.1f);
}

TEST_F(CharacterBodyTest, ReportsVelocityOnlyWhileMoving)
{
    MakeGround();
    CharacterBody& body = MakeCharacter(Vec3(0.0f, 0.0f, 0.0f));
    Walk(body, Vec3(0.0f, 0.0f, 1.0f), 6.0f, 10, engine);
    EXPECT_NEAR(body.Velocity().z, 6.0f, 0.05f);
    EXPECT_GT(glm::length(body.Velocity()), 0.1f);
    engine.Ticks(2); // no Move any more
    EXPECT_EQ(body.Velocity(), Vec3(0.0f));
}

TEST_F(CharacterBodyTest, PassesThroughTriggersAndIgnoredLayers)
{
    MakeGround();
    World().IgnoreLayerCollision(0, 9);
    MakeBox("Ghost wall", Vec3(3.0f, 2.0f, 0.0f), Vec3(1.0f, 4.0f, 10.0f), 9);
    MakeBox("Pickup", Vec3(6.0f, 1.0f, 0.0f), Vec3(1.0f, 2.0f, 10.0f)).GetComponent<BoxCollider>()->SetTrigger(true);
    CharacterBody& body = MakeCharacter(Vec3(0.0f, 0.0f, 0.0f));
    Walk(body, Vec3(1.0f, 0.0f, 0.0f), 10.0f, 60, engine);
    EXPECT_GT(body.transform().Position().x, 9.0f);
}

TEST_F(CharacterBodyTest, SwitchedOffDoesNotMove)
{
    MakeGround();
    CharacterBody& body = MakeCharacter(Vec3(0.0f, 0.0f, 0.0f));
    body.SetEnabled(false);
    engine.Tick();
    EXPECT_EQ(body.Move(Vec3(1.0f, 0.0f, 0.0f)), CollidedNone);
    EXPECT_EQ(body.transform().Position(), Vec3(0.0f));
}

} // namespace
} // namespace zk::test
