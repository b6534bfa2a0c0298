/*
 * Runs rigid bodies through whole engine ticks and checks the pose that comes back in the object's
 * transform, along with the velocity, sleep state and collision queries. Each test builds its
 * scene, lets time pass with RunFor, Tick or Ticks, and compares the result with simple motion
 * formulas under loose tolerances. Velocities set by an impulse are read before the next tick,
 * while gravity has not yet changed them. The cases also change things mid-run: layers, poses,
 * kinematic state, and bodies added or removed after the collider exists.
 */
#include "PhysicsScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zk::test {
namespace {

// A new fixture is made for each test, so each one starts with its own Engine, constructed before
// the test body touches the active scene.
class RigidBodyTest : public ::testing::Test {
protected:
    Engine engine;

    // The collider is added before the body. Mass is left at its default of 1, so an impulse of 6
    // reads directly as 6 m/s.
    GameObject& MakeCrate(Vec3 position, Vec3 size = Vec3(1.0f))
    {
        GameObject& o = MakeBox("Crate", position, size);
        o.AddComponent<RigidBody>();
        return o;
    }
};

TEST_F(RigidBodyTest, FallsUnderGravityAndRestsOnTheGround)
{
    MakeGround();
    GameObject& crate = MakeCrate(Vec3(0.0f, 5.0f, 0.0f));
    // The expected height is 5 - 1.23 = 3.77, well above the resting height of 0.5, so the crate
    // is still in free fall here.
    engine.RunFor(0.5);
    // Free fall for half a second: 1.2 m below the start (within a step's integration error).
    EXPECT_NEAR(crate.transform().Position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    // Long enough to land, settle and then stay still until sleep sets in; the centre rests half
    // an edge, 0.5, above the ground.
    engine.RunFor(3.0);
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.05f) << "rests on the ground, pose written back";
    EXPECT_TRUE(crate.GetComponent<RigidBody>()->IsSleeping()) << "still bodies go to sleep";
}

TEST_F(RigidBodyTest, ImpulseAndTorqueMoveAndTurnASleepingBody)
{
    MakeGround();
    GameObject& crate = MakeCrate(Vec3(0.0f, 0.5f, 0.0f));
    auto& body = *crate.GetComponent<RigidBody>();
    // The crate starts exactly at its resting height, so this time is for falling asleep, not for
    // falling.
    engine.RunFor(3.0);
    ASSERT_TRUE(body.IsSleeping());
    Quat before = crate.transform().Rotation();

    body.AddForce(Vec3(0.0f, 6.0f, 0.0f), ForceMode::Impulse);
    body.AddTorque(Vec3(0.0f, 0.0f, 0.5f), ForceMode::Impulse);
    EXPECT_FALSE(body.IsSleeping()) << "an impulse wakes the body";
    // Read before any tick: one step of gravity would take off about 0.16 m/s and miss this
    // tolerance.
    EXPECT_NEAR(body.Velocity().y, 6.0f, 1e-3f);
    // A unit cube of mass 1 has an inertia of 1/6, so an impulse of 0.5 gives about 3 rad/s. Over
    // 0.3 s that is roughly 50 degrees, well over the 20 asked for below.
    EXPECT_GT(body.AngularVelocity().z, 1.0f);
    engine.RunFor(0.3);
    EXPECT_GT(crate.transform().Position().y, 1.5f);
    // The inverse of the old rotation times the new one leaves just the turn between them; its
    // angle comes in radians.
    float turned = glm::degrees(glm::angle(glm::inverse(before) * crate.transform().Rotation()));
    EXPECT_GT(turned, 20.0f);
}

TEST_F(RigidBodyTest, SpinIsClampedSoAHugeTorqueTipsRatherThanSpins)
{
    GameObject& crate = MakeCrate(Vec3(0.0f, 50.0f, 0.0f));
    auto& body = *crate.GetComponent<RigidBody>();
    // Without a limit this would give about 5000 x 6 = 30000 rad/s. The limit is checked straight
    // after the impulse and again after a step.
    body.AddTorque(Vec3(0.0f, 0.0f, 5000.0f), ForceMode::Impulse);
    EXPECT_NEAR(glm::length(body.AngularVelocity()), body.MaxAngularVelocity(), 1e-3f);
    engine.Tick();
    EXPECT_LE(glm::length(body.AngularVelocity()), body.MaxAngularVelocity() + 1e-3f);
}

TEST_F(RigidBodyTest, SpinAboutTheMiddleAxisTumblesOnlyWhenTheInertiaDiffers)
{
    // Spun almost about its middle axis, a free long box tumbles over (its up
    // axis swings far from the spin). A cube, the same about every axis, and a
    // box spun about its major axis keep spinning about it.
    struct Case {
        const char* Name;
        Vec3 Size;
        bool Tumbles;
    };
    // Inertia about an axis grows with the squares of the other two edges. For the long box that
    // gives x 11.25, y 9.25, z 2.5, so y is the middle axis; for the flat box x 2.5, y 11.25, z
    // 9.25, so y is the largest.
    const Case cases[] = {
        {"long box", Vec3(0.5f, 1.5f, 3.0f), true},
        {"cube", Vec3(1.0f), false},
        {"flat box spun about its short axis", Vec3(3.0f, 0.5f, 1.5f), false},
    };
    // Side by side, far enough apart never to touch.
    std::vector<GameObject*> spinners;
    float x = 0.0f;
    for (const Case& c : cases) {
        GameObject& o = MakeBox(c.Name, Vec3(x, 50.0f, 0.0f), c.Size);
        // A gap of 20 against a longest edge of 3 keeps the spinners from meeting while they turn.
        x += 20.0f;
        auto& body = o.AddComponent<RigidBody>();
        body.SetUseGravity(false);
        // The small x and z parts start the wobble. A spin exactly about the middle axis is
        // balanced and might never tip over.
        body.SetAngularVelocity(Vec3(0.05f, 5.0f, 0.05f));
        spinners.push_back(&o);
    }
    // Keeps the lowest value seen, since a tumbling box swings back up and could look upright on
    // the last tick. It starts at 1, the largest dot product of two unit vectors.
    std::vector<float> lowest(spinners.size(), 1.0f);
    for (int i = 0; i < 180; ++i) {
        engine.Tick();
        for (size_t k = 0; k < spinners.size(); ++k)
            lowest[k] = std::min(lowest[k], glm::dot(spinners[k]->transform().Up(), zk::Up));
    }
    for (size_t k = 0; k < spinners.size(); ++k) {
        // 0.5 means the up axis tipped more than 60 degrees at some tick; 0.95 allows about 18.
        if (cases[k].Tumbles)
            EXPECT_LT(lowest[k], 0.5f) << cases[k].Name;
        else
            EXPECT_GT(lowest[k], 0.95f) << cases[k].Name;
    }
}

TEST_F(RigidBodyTest, ContinuousForceActsForOneStep)
{
    GameObject& crate = MakeCrate(Vec3(0.0f, 50.0f, 0.0f));
    auto& body = *crate.GetComponent<RigidBody>();
    body.SetUseGravity(false);
    body.AddForce(Vec3(60.0f, 0.0f, 0.0f)); // mass 1: 60 m/s² for 1/60 s
    engine.Tick();
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-3f);
    // If the force were kept, ten more ticks would bring the speed to about 11 instead of 1.
    engine.Ticks(10);
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-3f) << "no force after that step";
    EXPECT_NEAR(crate.transform().Position().y, 50.0f, 1e-4f) << "gravity off";
}

TEST_F(RigidBodyTest, KinematicFollowsItsTransformAndCanTurnDynamic)
{
    MakeGround();
    GameObject& plane = ActiveScene().CreateObject("Plane");
    plane.transform().SetPosition(Vec3(0.0f, 20.0f, 0.0f));
    plane.AddComponent<CapsuleCollider>(0.5f, 3.0f, 2);
    auto& body = plane.AddComponent<RigidBody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    engine.RunFor(1.0);
    EXPECT_EQ(plane.transform().Position(), Vec3(0.0f, 20.0f, 0.0f)) << "kinematic bodies do not fall";
    body.AddForce(Vec3(0.0f, 100.0f, 0.0f), ForceMode::Impulse);
    engine.Tick();
    EXPECT_EQ(plane.transform().Position(), Vec3(0.0f, 20.0f, 0.0f)) << "nor take impulses";

    // Shot down: dynamic with gravity, from where the game last put it.
    plane.transform().SetPosition(Vec3(3.0f, 20.0f, 0.0f));
    // No tick runs between the move and the switch, so the body has to start from the transform's
    // new x of 3; the check on x below would catch a start from the old pose.
    body.SetKinematic(false);
    body.SetUseGravity(true);
    engine.RunFor(1.0);
    // One second of free fall from 20 ends near 15.1. The ground is reached after about 2 s, so
    // the 4 s that follow leave time to settle.
    EXPECT_LT(plane.transform().Position().y, 16.0f);
    EXPECT_NEAR(plane.transform().Position().x, 3.0f, 0.01f);
    engine.RunFor(4.0);
    // The centre ends at 0.5, the capsule's first size, and not at 1.5, half its second, so it is
    // lying down.
    EXPECT_NEAR(plane.transform().Position().y, 0.5f, 0.1f) << "lands on its side on the ground";
}

TEST_F(RigidBodyTest, BodyAddedAtRunTimeToAnObjectWithItsColliderOff)
{
    // A destroyed building: collider off, then a new body tipped over by impulses.
    MakeGround();
    GameObject& building = MakeBox("Building", Vec3(0.0f, 5.0f, 0.0f), Vec3(4.0f, 10.0f, 4.0f));
    engine.Tick();
    // Must come before the body is added: the body then finds no active collider and has no shape,
    // as the null ShapeCollider shows.
    building.GetComponent<BoxCollider>()->SetEnabled(false);
    auto& body = building.AddComponent<RigidBody>();
    body.AddForce(Vec3(0.0f, 30.0f, 0.0f), ForceMode::Impulse);
    body.AddTorque(Vec3(0.0f, 0.0f, 5000.0f), ForceMode::Impulse);
    EXPECT_EQ(body.ShapeCollider(), nullptr);
    engine.RunFor(1.0);
    // 5 + 30 - 4.9 puts it near 30 after one second.
    EXPECT_GT(building.transform().Position().y, 20.0f) << "flies up";
    EXPECT_GT(glm::degrees(glm::angle(building.transform().Rotation())), 30.0f) << "and tips over";
    std::vector<Collider*> hits;
    // The query is centred on the building itself and still finds nothing, so the disabled
    // collider stays out of overlap queries as well as contacts.
    EXPECT_EQ(World().OverlapSphere(building.transform().Position(), 3.0f, PhysicsWorld::AllLayers, hits), 0u);
    engine.RunFor(7.0); // 30 m/s up: back through the ground after about 6.3 s
    EXPECT_LT(building.transform().Position().y, -10.0f) << "touches nothing, so it falls through";
}

TEST_F(RigidBodyTest, BodyAddedToAnObjectWithAnActiveColliderUsesIt)
{
    MakeGround();
    GameObject& crate = MakeBox("Crate", Vec3(0.0f, 3.0f, 0.0f), Vec3(1.0f));
    engine.Tick();
    // The collider has already lived through a tick on its own, so the new body has to take it
    // over; a count of 2 would mean the crate was in the world twice.
    auto& body = crate.AddComponent<RigidBody>();
    EXPECT_EQ(body.ShapeCollider(), crate.GetComponent<BoxCollider>());
    EXPECT_EQ(World().ColliderCount(), 1u) << "only the ground keeps a collision object of its own";
    engine.RunFor(3.0);
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.05f);
    // Removing the body leaves a static collider where the crate came to rest.
    ActiveScene().Destroy(body);
    // The tick lets the removal take effect before the query.
    engine.Tick();
    std::vector<Collider*> hits;
    // The probe spans y 0.85 to 0.95, inside the crate's top (about 1.0) and clear of the ground,
    // so the one hit is the crate.
    EXPECT_EQ(World().OverlapSphere(Vec3(0.0f, 0.9f, 0.0f), 0.05f, PhysicsWorld::AllLayers, hits), 1u);
}

TEST_F(RigidBodyTest, LayerMatrixLetsBodiesPassThrough)
{
    constexpr int Debris = 12;
    MakeGround();
    World().IgnoreLayerCollision(Debris, 0);
    GameObject& solid = MakeCrate(Vec3(-2.0f, 2.0f, 0.0f));
    GameObject& ghost = MakeCrate(Vec3(2.0f, 2.0f, 0.0f));
    // Set after the collider and body exist, so a layer change must reach a body already in the
    // world. The solid crate stays on layer 0 as the control.
    ghost.SetLayer(Debris);
    engine.RunFor(2.0);
    EXPECT_NEAR(solid.transform().Position().y, 0.5f, 0.05f);
    EXPECT_LT(ghost.transform().Position().y, -5.0f);
}

TEST_F(RigidBodyTest, TeleportedDynamicBodyContinuesFromTheNewPose)
{
    GameObject& crate = MakeCrate(Vec3(0.0f, 50.0f, 0.0f));
    engine.RunFor(0.5);
    // The crate is already falling at about 4.9 m/s, so one tick takes it some 0.08 below 80.
    // Ending strictly between 79 and 80 shows the new pose was taken and simulation went on from
    // there.
    crate.transform().SetPosition(Vec3(100.0f, 80.0f, 0.0f));
    engine.Tick();
    EXPECT_NEAR(crate.transform().Position().x, 100.0f, 1e-3f);
    EXPECT_LT(crate.transform().Position().y, 80.0f);
    EXPECT_GT(crate.transform().Position().y, 79.0f);
}

TEST_F(RigidBodyTest, ChildPieceBodiesWriteBackThroughTheirParent)
{
    // Debris pieces are children of a moved, turned and scaled effect object.
    GameObject& effect = ActiveScene().CreateObject("Breaker");
    effect.transform().SetPosition(Vec3(10.0f, 30.0f, 0.0f));
    effect.transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    GameObject& piece = ActiveScene().CreateObject("Piece", &effect.transform());
    piece.AddComponent<BoxCollider>(Vec3(0.2f));
    auto& body = piece.AddComponent<RigidBody>();
    body.SetUseGravity(false);
    body.SetVelocity(Vec3(0.0f, 0.0f, 6.0f));
    engine.RunFor(1.0);
    Vec3 world = piece.transform().Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-3f);
    EXPECT_NEAR(world.z, 6.0f, 0.01f);
    // A yaw of 90 degrees turns the parent's +X to world -Z, so 6 along world +Z is -6 on its
    // local x.
    EXPECT_NEAR(piece.transform().LocalPosition().x, -6.0f, 0.01f) << "local pose is in the parent's axes";
}

} // namespace
} // namespace zk::test
