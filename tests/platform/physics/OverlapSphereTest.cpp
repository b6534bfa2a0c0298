/*
 * Checks which colliders a sphere query returns: by layer, exact shape, current position, enabled
 * state and trigger setting. The tests compare both the returned count and the contents of the
 * buffer that the query fills, which the fixture shares between the queries of one test.
 */
#include "PhysicsScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zk::test {
namespace {

// Sorted, so that the tests don't depend on the order in which the query finds things; expected
// lists must be in alphabetical order. Each entry is dereferenced, so none may be null.
std::vector<std::string> Names(const std::vector<Collider*>& hits)
{
    std::vector<std::string> names;
    for (Collider* c : hits)
        names.push_back(c->gameObject().Name());
    std::sort(names.begin(), names.end());
    return names;
}

class OverlapSphereTest : public ::testing::Test {
protected:
    Engine engine;
    std::vector<Collider*> hits;
};

TEST_F(OverlapSphereTest, FindsExactlyTheCollidersOnTheMaskLayers)
{
    constexpr int Citizens = 8, Buildings = 9;
    MakeSphere("Citizen", Vec3(1.0f, 0.0f, 0.0f), 0.3f, Citizens);
    // The near face is at x = -1, exactly the query radius from the origin: touching counts as
    // overlap.
    MakeBox("House", Vec3(-2.0f, 0.0f, 0.0f), Vec3(2.0f), Buildings);
    // On the citizens' layer too, so only distance keeps it out: its nearest point is at x = 4.7.
    MakeSphere("Far", Vec3(5.0f, 0.0f, 0.0f), 0.3f, Citizens);

    const uint32_t citizens = 1u << Citizens, buildings = 1u << Buildings;
    struct Case {
        uint32_t Mask;
        std::vector<std::string> Expected;
    } cases[] = {
        {citizens, {"Citizen"}},
        {buildings, {"House"}},
        {citizens | buildings, {"Citizen", "House"}},
        {1u << 3, {}},
        {PhysicsWorld::AllLayers, {"Citizen", "House"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(World().OverlapSphere(Vec3(0.0f), 1.0f, c.Mask, hits), c.Expected.size());
        EXPECT_EQ(Names(hits), c.Expected) << "mask " << c.Mask;
    }
}

TEST_F(OverlapSphereTest, ExactShapesNotBoundingBoxes)
{
    GameObject& box = MakeBox("Turned", Vec3(0.0f), Vec3(2.0f));
    box.transform().SetEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
    // Inside the turned box's bounding box, 0.70 from its nearest face.
    EXPECT_EQ(World().OverlapSphere(Vec3(1.2f, 0.0f, 1.2f), 0.5f, PhysicsWorld::AllLayers, hits), 0u);
    // The centre is 1.2 * sqrt(2) = 1.697 from the box's centre along the face normal. Less the
    // half width of 1 that leaves 0.697, which 0.5 doesn't reach and 0.75 does.
    EXPECT_EQ(World().OverlapSphere(Vec3(1.2f, 0.0f, 1.2f), 0.75f, PhysicsWorld::AllLayers, hits), 1u);
    // A capsule lying along x: its bounds cover the corner region that its shape leaves empty.
    GameObject& capsule = ActiveScene().CreateObject("Log");
    capsule.transform().SetPosition(Vec3(10.0f, 0.0f, 0.0f));
    capsule.AddComponent<CapsuleCollider>(1.0f, 6.0f, 0);
    // The cap is centred at x = 12, so this point is sqrt(3) = 1.73 from it and 0.73 from the
    // surface, beyond the 0.3 radius.
    EXPECT_EQ(World().OverlapSphere(Vec3(13.0f, 1.0f, 1.0f), 0.3f, PhysicsWorld::AllLayers, hits), 0u);
    EXPECT_EQ(World().OverlapSphere(Vec3(12.0f, 1.0f, 0.0f), 0.1f, PhysicsWorld::AllLayers, hits), 1u);
}

TEST_F(OverlapSphereTest, SeesMovesAtOnceAndSkipsSwitchedOffColliders)
{
    GameObject& a = MakeSphere("A", Vec3(10.0f, 0.0f, 0.0f), 0.5f);
    GameObject& b = MakeSphere("B", Vec3(0.0f), 0.5f, 0, true);
    engine.Tick();
    // Moved during this frame, before any physics step: found where it is now.
    a.transform().SetPosition(Vec3(0.5f, 0.0f, 0.0f));
    // The comma operator runs the query first, drops its count and then passes on the filled
    // buffer.
    EXPECT_EQ(Names((World().OverlapSphere(Vec3(0.0f), 0.2f, PhysicsWorld::AllLayers, hits), hits)),
              (std::vector<std::string>{"A", "B"}));
    // B is the trigger, so only A is left.
    EXPECT_EQ(World().OverlapSphere(Vec3(0.0f), 0.2f, PhysicsWorld::AllLayers, hits, TriggerQuery::Ignore), 1u);
    a.GetComponent<Collider>()->SetEnabled(false);
    b.SetActive(false);
    EXPECT_EQ(World().OverlapSphere(Vec3(0.0f), 0.2f, PhysicsWorld::AllLayers, hits), 0u);
}

TEST_F(OverlapSphereTest, FindsDynamicBodiesWhereTheyFell)
{
    MakeGround();
    GameObject& crate = MakeBox("Crate", Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f));
    crate.AddComponent<RigidBody>();
    // The probe spans y = -0.1 to 0.3. It cuts the ground from the start, but meets the crate,
    // whose underside begins at y = 4.5, only once that has landed.
    const Vec3 justAboveGround(0.0f, 0.1f, 0.0f);
    EXPECT_EQ(Names((World().OverlapSphere(justAboveGround, 0.2f, 1u, hits), hits)),
              (std::vector<std::string>{"Ground"}));
    engine.RunFor(2.0);
    EXPECT_EQ(Names((World().OverlapSphere(justAboveGround, 0.2f, 1u, hits), hits)),
              (std::vector<std::string>{"Crate", "Ground"}));
}

TEST_F(OverlapSphereTest, ResultBufferIsClearedAndReused)
{
    MakeSphere("A", Vec3(0.0f), 0.5f);
    // Stale entries: a query that appended would leave six, not one.
    hits.assign(5, nullptr);
    EXPECT_EQ(World().OverlapSphere(Vec3(0.0f), 1.0f, PhysicsWorld::AllLayers, hits), 1u);
    EXPECT_EQ(hits.size(), 1u);
    // A negative radius finds nothing, even with the centre inside A, and still empties the buffer
    // of the previous hit.
    EXPECT_EQ(World().OverlapSphere(Vec3(0.0f), -1.0f, PhysicsWorld::AllLayers, hits), 0u);
    EXPECT_TRUE(hits.empty());
}

} // namespace
} // namespace zk::test
