/*
 * Checks collider geometry against positions worked out by hand, through closest-point queries,
 * overlap queries and a walking character. GoogleTest builds a new fixture for each test, so each
 * starts with its own engine, and the objects are then added to the active scene.
 */
#include "PhysicsScene.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

// Compares axis by axis, so a failure names the axis as well as the case. The tolerance absorbs
// float rounding from rotations and square roots.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class ColliderShapeTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(ColliderShapeTest, ClosestPointOnEachShape)
{
    GameObject& box = MakeBox("Box", Vec3(10.0f, 0.0f, 0.0f), Vec3(2.0f, 4.0f, 2.0f));
    box.GetComponent<BoxCollider>()->SetCenter(Vec3(0.0f, 2.0f, 0.0f)); // a building standing on y = 0
    GameObject& turned = MakeBox("Turned", Vec3(0.0f, 0.0f, 20.0f), Vec3(2.0f));
    turned.transform().SetEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
    GameObject& ball = MakeSphere("Ball", Vec3(0.0f, 0.0f, -10.0f), 1.0f);
    // Only x is doubled, yet the radius becomes 2 in every direction: the case above the ball
    // expects y = 2, not 1.
    ball.transform().SetLocalScale(Vec3(2.0f, 1.0f, 1.0f));
    GameObject& pill = ActiveScene().CreateObject("Pill");
    // The height of 3 includes the caps: the tips lie at y = -1.5 and 1.5, the straight part
    // between -1 and 1.
    pill.AddComponent<CapsuleCollider>(0.5f, 3.0f, 1);

    const float d = 1.0f / std::sqrt(2.0f);
    struct Case {
        GameObject* Object;
        Vec3 Point, Expected;
        const char* What;
    } cases[] = {
        {&box, Vec3(0.0f, 1.0f, 0.0f), Vec3(9.0f, 1.0f, 0.0f), "box face, centre offset applied"},
        {&box, Vec3(20.0f, 10.0f, 5.0f), Vec3(11.0f, 4.0f, 1.0f), "box corner"},
        {&box, Vec3(10.5f, 3.0f, 0.2f), Vec3(10.5f, 3.0f, 0.2f), "inside the box: the point itself"},
        {&turned, Vec3(5.0f, 0.0f, 20.0f), Vec3(std::sqrt(2.0f), 0.0f, 20.0f), "turned box: its corner"},
        {&ball, Vec3(0.0f, 10.0f, -10.0f), Vec3(0.0f, 2.0f, -10.0f), "sphere radius follows the largest scale"},
        {&pill, Vec3(0.0f, 10.0f, 0.0f), Vec3(0.0f, 1.5f, 0.0f), "capsule cap"},
        {&pill, Vec3(3.0f, 0.2f, 3.0f), Vec3(0.5f * d, 0.2f, 0.5f * d), "capsule side"},
        {&pill, Vec3(0.1f, -0.9f, 0.0f), Vec3(0.1f, -0.9f, 0.0f), "inside the capsule"},
    };
    for (const Case& c : cases)
        ExpectNear(c.Object->GetComponent<Collider>()->ClosestPoint(c.Point), c.Expected, c.What);
}

TEST_F(ColliderShapeTest, ShapesFollowTheObjectScale)
{
    // A growing character: its collider grows with it at the next query or step.
    GameObject& grower = MakeSphere("Grower", Vec3(0.0f), 0.5f);
    std::vector<Collider*> hits;
    EXPECT_EQ(World().OverlapSphere(Vec3(1.5f, 0.0f, 0.0f), 0.1f, PhysicsWorld::AllLayers, hits), 0u);
    // The radius grows from 0.5 to 1.5. The probe covers x = 1.4 to 1.6, so it missed before and
    // hits now, with no tick in between.
    grower.transform().SetLocalScale(Vec3(3.0f));
    EXPECT_EQ(World().OverlapSphere(Vec3(1.5f, 0.0f, 0.0f), 0.1f, PhysicsWorld::AllLayers, hits), 1u);

    // A scaled character body is stopped by a wall at its scaled radius.
    MakeGround();
    MakeBox("Wall", Vec3(6.0f, 2.0f, 10.0f), Vec3(2.0f, 4.0f, 4.0f));
    GameObject& walker = ActiveScene().CreateObject("Walker");
    walker.transform().SetPosition(Vec3(0.0f, 0.0f, 10.0f));
    auto& body = walker.AddComponent<CharacterBody>(0.5f, 2.0f);
    body.SetCenter(Vec3(0.0f, 1.0f, 0.0f));
    walker.transform().SetLocalScale(Vec3(2.0f));
    // Unhindered, 60 moves of 0.2 would reach x = 12. The wall's near face is at x = 5, so a body
    // of radius 1 stops at 4; the unscaled radius would give 4.5.
    for (int i = 0; i < 60; ++i) {
        engine.Tick();
        body.Move(Vec3(0.2f, -0.05f, 0.0f));
    }
    EXPECT_NEAR(walker.transform().Position().x, 4.0f, 0.05f) << "radius 1 at scale 2";
    EXPECT_NEAR(walker.transform().Position().y, 0.0f, 0.05f);
}

} // namespace
} // namespace zk::test
