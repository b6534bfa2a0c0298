#include "PhysicsScene.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

using Events = std::vector<std::string>;

class TriggerTest : public ::testing::Test {
protected:
    Engine engine;

    // A box trigger at the origin and a small sphere body carried by a kinematic body.
    void SetUp() override
    {
        GameObject& zone = MakeBox("Zone", Vec3(0.0f), Vec3(2.0f));
        zone.GetComponent<BoxCollider>()->SetTrigger(true);
        zoneLog = &zone.AddComponent<ContactLog>();
        GameObject& mover = MakeSphere("Mover", Vec3(-5.0f, 0.0f, 0.0f), 0.5f);
        mover.AddComponent<RigidBody>().SetKinematic(true);
        moverLog = &mover.AddComponent<ContactLog>();
        moverObject = &mover;
    }

    void MoveTo(Vec3 p)
    {
        moverObject->transform().SetPosition(p);
        engine.Tick();
    }

    ContactLog* zoneLog = nullptr;
    ContactLog* moverLog = nullptr;
    GameObject* moverObject = nullptr;
};

TEST_F(TriggerTest, EnterOnceAndExitOnceToBothObjects)
{
    engine.Tick();
    for (float x = -5.0f; x <= 5.0f; x += 0.25f)
        MoveTo(Vec3(x, 0.0f, 0.0f));
    EXPECT_EQ(zoneLog->Events, (Events{"enter Mover", "exit Mover"}));
    EXPECT_EQ(moverLog->Events, (Events{"enter Zone", "exit Zone"}));
}

TEST_F(TriggerTest, ExactShapesNotBoundingBoxes)
{
    // Turned 45 degrees, the box's corner region is empty while its bounding box covers it.
    GameObject& zone = *ActiveScene().Find("Zone");
    zone.transform().SetEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
    // At (1.2, 0, 1.2) the sphere's bounds overlap the turned box's bounds (half width 1.41),
    // yet its centre is 0.70 from the nearest face, more than its radius.
    MoveTo(Vec3(1.2f, 0.0f, 1.2f));
    engine.Tick();
    EXPECT_TRUE(zoneLog->Events.empty());
    MoveTo(Vec3(0.9f, 0.0f, 0.9f));
    EXPECT_EQ(zoneLog->Events, (Events{"enter Mover"}));
}

TEST_F(TriggerTest, HandlerSwitchingAColliderOffStopsItsContacts)
{
    // A handler that switches the other collider off mid-dispatch stops its contacts there.
    struct Eater : Component {
        void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
    };
    ActiveScene().Find("Zone")->AddComponent<Eater>();
    MoveTo(Vec3(0.0f));
    // The log was added before the eater, so it saw the enter.
    EXPECT_EQ(zoneLog->Events, (Events{"enter Mover"}));
    EXPECT_TRUE(moverLog->Events.empty()) << "the mover's collider was off before its turn";
    MoveTo(Vec3(5.0f, 0.0f, 0.0f));
    MoveTo(Vec3(0.0f));
    EXPECT_EQ(zoneLog->Events, (Events{"enter Mover"})) << "no exit and no new enter while off";
}

TEST_F(TriggerTest, SwitchedOffColliderProducesNoFurtherContacts)
{
    MoveTo(Vec3(0.0f));
    ASSERT_EQ(zoneLog->Events, (Events{"enter Mover"}));
    Collider& sphere = *moverObject->GetComponent<SphereCollider>();
    sphere.SetEnabled(false);
    MoveTo(Vec3(0.1f, 0.0f, 0.0f));
    MoveTo(Vec3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(zoneLog->Events, (Events{"enter Mover"}));
    // Back on while inside: a new overlap begins.
    MoveTo(Vec3(0.0f));
    sphere.SetEnabled(true);
    engine.Tick();
    EXPECT_EQ(zoneLog->Events, (Events{"enter Mover", "enter Mover"}));
    // A destroyed object reports nothing either, and nothing crashes.
    ActiveScene().Destroy(*moverObject);
    engine.Ticks(2);
    EXPECT_EQ(zoneLog->Events, (Events{"enter Mover", "enter Mover"}));
}

TEST_F(TriggerTest, StaticCollidersAndIgnoredLayersNeverMeet)
{
    // A static sphere in the trigger: nothing moves, nothing is reported.
    GameObject& still = MakeSphere("Still", Vec3(0.5f, 0.0f, 0.0f), 0.5f);
    auto& stillLog = still.AddComponent<ContactLog>();
    // The mover on a layer that the matrix keeps apart from the zone's.
    moverObject->SetLayer(3);
    World().IgnoreLayerCollision(3, 0);
    EXPECT_TRUE(World().GetIgnoreLayerCollision(0, 3)) << "the matrix is symmetric";
    MoveTo(Vec3(0.0f));
    engine.Tick();
    EXPECT_TRUE(zoneLog->Events.empty());
    EXPECT_TRUE(stillLog.Events.empty());
    // Allowed again, the existing overlap is reported.
    World().IgnoreLayerCollision(3, 0, false);
    MoveTo(Vec3(0.05f, 0.0f, 0.0f));
    EXPECT_EQ(zoneLog->Events, (Events{"enter Mover"}));
}

TEST_F(TriggerTest, NothingHappensAtTimeScaleZero)
{
    Time::SetTimeScale(0.0f);
    MoveTo(Vec3(0.0f));
    engine.Tick();
    EXPECT_TRUE(zoneLog->Events.empty());
    Time::SetTimeScale(1.0f);
    engine.Tick();
    EXPECT_EQ(zoneLog->Events, (Events{"enter Mover"}));
}

TEST_F(TriggerTest, CharacterBodyWalkingThroughATriggerIsReported)
{
    GameObject& walker = ActiveScene().CreateObject("Walker");
    walker.transform().SetPosition(Vec3(0.0f, 0.0f, -5.0f));
    auto& body = walker.AddComponent<CharacterBody>(0.4f, 1.6f);
    auto& log = walker.AddComponent<ContactLog>();
    for (int i = 0; i < 60; ++i) {
        engine.Tick();
        body.Move(Vec3(0.0f, 0.0f, 0.2f));
    }
    engine.Tick();
    EXPECT_EQ(log.Events, (Events{"enter Zone", "exit Zone"}));
    EXPECT_EQ(zoneLog->Events, (Events{"enter Walker", "exit Walker"}));
}

TEST_F(TriggerTest, DynamicBodiesReportCollisions)
{
    MakeGround();
    GameObject& crate = MakeBox("Crate", Vec3(10.0f, 3.0f, 0.0f), Vec3(1.0f));
    crate.AddComponent<RigidBody>();
    auto& log = crate.AddComponent<ContactLog>();
    engine.RunFor(2.0);
    EXPECT_EQ(log.Events, (Events{"hit Ground"}));
    crate.GetComponent<RigidBody>()->AddForce(Vec3(0.0f, 8.0f, 0.0f), ForceMode::Impulse);
    engine.RunFor(0.3);
    EXPECT_EQ(log.Events, (Events{"hit Ground", "leave Ground"}));
}

} // namespace
} // namespace zk::test
