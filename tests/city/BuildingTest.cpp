/*
 * Checks how buildings and vehicles lose health, show it on a bar and are thrown away when it runs
 * out, and how a pooled breaker scatters its pieces. Each hit goes through UpdateHealth, which
 * takes the damage and the point where the bar appears; a survivor hides its bar again after a
 * quiet time, while a destroyed object loses its collider, flies up on a dynamic body and is
 * removed later. Most tests tick the engine once after creating an object so that it has started.
 * Breakers come from the pool instead, and nothing moves until Action is called.
 */
#include "CityFixture.h"

#include "city/Breaker.h"
#include "city/Building.h"
#include "city/Vehicle.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/Tweens.h"
#include "zarvok/CameraController.h"

namespace zarvok::test {
namespace {

// Builds a bar as a child of the owner, with a separate fill object under it. Bar is a template
// parameter because buildings and vehicles use different bar components, while bar.Bar is the
// member that holds the fill.
template <class Bar>
Bar& AddBar(zk::GameObject& owner)
{
    zk::Scene& scene = zk::SceneManager::Active();
    auto& holder = scene.CreateObject("HealthBar", &owner.transform());
    auto& bar = holder.AddComponent<Bar>();
    bar.Bar = &scene.CreateObject("Fill", &holder.transform());
    return bar;
}

class BuildingTest : public CityFixture {
protected:
    Building& MakeBuilding(int maxHealth, GameEnum::BuildingType type = GameEnum::BuildingType::None)
    {
        zk::Scene& scene = zk::SceneManager::Active();
        // Stays open until the method returns, so the health, type and bar are all assigned while
        // the object still counts as under construction.
        zk::ConstructionScope build;
        auto& o = scene.CreateObject("Building");
        o.SetTag(Tags::Building);
        // The box is 10 high, so a centre at 5 puts its foot on the ground at height 0.
        o.transform().SetPosition(Vec3(10.0f, 5.0f, 0.0f));
        o.AddComponent<zk::BoxCollider>(Vec3(4.0f, 10.0f, 4.0f));
        auto& b = o.AddComponent<Building>();
        b.MaxHealth = maxHealth;
        b.Type = type;
        b.HealthBar = &AddBar<BuildingHealthBar>(o);
        return b;
    }

    Vehicle& MakeVehicle(int maxHealth)
    {
        zk::Scene& scene = zk::SceneManager::Active();
        zk::ConstructionScope build;
        auto& o = scene.CreateObject("Vehicle");
        o.SetTag(Tags::Vehicle);
        o.transform().SetPosition(Vec3(-10.0f, 0.75f, 0.0f));
        o.AddComponent<zk::BoxCollider>(Vec3(2.0f, 1.5f, 4.0f));
        // A vehicle brings its own kinematic body, while a building has none until it is
        // destroyed. The tests of the throw depend on this difference.
        o.AddComponent<zk::RigidBody>().SetType(zk::BodyType::Kinematic);
        auto& v = o.AddComponent<Vehicle>();
        v.MaxHealth = maxHealth;
        v.HealthBar = &AddBar<VehicleHealthBar>(o);
        return v;
    }

    // The fill shows the remaining share of health as its scale along x, from 1 when full towards
    // 0.
    static float Fill(const HealthBar& bar) { return bar.Bar->transform().LocalScale().x; }
    static bool Shown(const HealthBar& bar) { return bar.gameObject().ActiveSelf(); }
};

TEST_F(BuildingTest, EachHitCountsDownTheBarUntilTheBuildingFalls)
{
    Building& b = MakeBuilding(100);
    engine.Tick(); // the scene starts
    BuildingHealthBar& bar = *b.HealthBar;
    EXPECT_FALSE(Shown(bar)) << "hidden while intact";
    // From 100, hits of 40 leave 60 and then 20, so the fill reads 0.6 and 0.2. The third hit goes
    // below zero and destroys the building.
    const float fills[] = {0.6f, 0.2f};
    for (float expected : fills) {
        b.UpdateHealth(40.0f, Vec3(1.0f, 2.0f, 3.0f));
        EXPECT_TRUE(Shown(bar));
        EXPECT_FLOAT_EQ(Fill(bar), expected);
        EXPECT_FALSE(b.IsDeath());
        EXPECT_EQ(bar.transform().Position(), Vec3(1.0f, 2.0f, 3.0f)) << "the bar shows at the hit";
        engine.Ticks(3);
    }
    b.UpdateHealth(40.0f, Vec3(0.0f));
    EXPECT_TRUE(b.IsDeath());
    EXPECT_FALSE(Shown(bar)) << "the bar goes with the building";
}

TEST_F(BuildingTest, HealthAtExactlyZeroOrBelowDestroys)
{
    struct Case {
        int MaxHealth;
        std::vector<float> Hits;
        bool Destroyed;
    };
    // Health is kept as a fraction: 99.5 damage leaves 0.5 and the building stands. The last two
    // cases show that the remaining health decides, not the size of the hit: a hit of 0 spares a
    // building with 1 health but fells one that has 0.
    const Case cases[] = {
        {100, {100.0f}, true}, {100, {60.0f, 40.0f}, true}, {100, {99.5f}, false},
        {100, {250.0f}, true}, {1, {0.0f}, false},          {0, {0.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Hits));
        Building& b = MakeBuilding(c.MaxHealth);
        engine.Tick();
        for (float hit : c.Hits)
            b.UpdateHealth(hit, Vec3(0.0f));
        EXPECT_EQ(b.IsDeath(), c.Destroyed);
    }
}

TEST_F(BuildingTest, TheBarHidesTwoQuietSecondsAfterTheLastSurvivedHit)
{
    Building& b = MakeBuilding(100);
    engine.Tick();
    b.UpdateHealth(10.0f, Vec3(0.0f));
    engine.RunFor(1.5);
    // The second hit must restart the countdown. The bar is then due to hide at 3.5 s, and the
    // checks at 3.4 s and 3.55 s lie on either side of that. A countdown left over from the first
    // hit would hide it at 2 s.
    b.UpdateHealth(10.0f, Vec3(0.0f));
    engine.RunFor(1.9);
    EXPECT_TRUE(Shown(*b.HealthBar)) << "3.4 s after the first hit, 1.9 s after the second";
    engine.RunFor(0.15);
    EXPECT_FALSE(Shown(*b.HealthBar));
    EXPECT_FALSE(b.IsDeath());
}

TEST_F(BuildingTest, DestructionThrowsTheBuildingUpExplodesAndRemovesItLater)
{
    Building& b = MakeBuilding(50);
    engine.Tick();
    // The reference turns false once the object is destroyed, so the end of the test can ask about
    // it without touching b, which is gone by then.
    const zk::Ref<zk::GameObject> object = &b.gameObject();
    b.UpdateHealth(50.0f, Vec3(0.0f));
    ASSERT_TRUE(b.IsDeath());
    EXPECT_FALSE(b.gameObject().GetComponent<zk::BoxCollider>()->Enabled()) << "nothing meets it again";
    // Looked up only after the fatal hit, since the body is added by the destruction.
    auto* body = b.gameObject().GetComponent<zk::RigidBody>();
    ASSERT_NE(body, nullptr) << "a body is added";
    EXPECT_EQ(body->Type(), zk::BodyType::Dynamic);
    EXPECT_EQ(Spawns(PoolConstants::BuildingExplosion), 1);
    const Vec3 start = b.transform().Position();
    engine.RunFor(0.5);
    ASSERT_TRUE(object);
    EXPECT_GT(object->transform().Position().y, start.y + 3.0f) << "thrown up";
    // The angle is in radians, so 0.2 is a tilt of about 11 degrees.
    EXPECT_GT(glm::angle(object->transform().Rotation()), 0.2f) << "tipping over";
    // Together with the half second above this makes 2.1 s, just past the removal.
    engine.RunFor(1.6);
    EXPECT_FALSE(object) << "removed 2 s after its destruction";
}

TEST_F(BuildingTest, AStandingBuildingShakesAndComesBackToRest)
{
    Building& b = MakeBuilding(1000);
    engine.Tick();
    // Taken before the first hit, as both the swing and the final rest are measured against it.
    const zk::Quat rest = b.transform().LocalRotation();
    b.UpdateHealth(1.0f, Vec3(0.0f));
    float most = 0.0f;
    // Samples every frame and keeps the largest swing, since a single look could catch the shake
    // as it passes through rest. The second hit lands in the middle of the first shake, where
    // taking the current tilt as the new rest would leave the building crooked.
    for (int i = 0; i < 12; ++i) {
        engine.Tick();
        if (i == 3)
            b.UpdateHealth(1.0f, Vec3(0.0f)); // a second ram while it still shakes
        // The inverse of the rest rotation times the current one is the turn away from rest alone,
        // whatever the rest rotation is.
        most = std::max(most, glm::degrees(glm::angle(glm::inverse(rest) * b.transform().LocalRotation())));
    }
    EXPECT_GT(most, 0.05f) << "it shook";
    EXPECT_LE(most, 2.0f) << "about a degree";
    engine.RunFor(1.0);
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(rest) * b.transform().LocalRotation())), 1e-3f)
        << "overlapping shakes leave no tilt";
}

TEST_F(BuildingTest, ADestroyedBuildingDoesNotShake)
{
    Building& b = MakeBuilding(10);
    engine.Tick();
    b.UpdateHealth(10.0f, Vec3(0.0f));
    // The first hit is already fatal here, so no shake may be running on the transform of the
    // falling building.
    EXPECT_FALSE(zk::Tweens::IsTweening(b.transform()));
}

TEST_F(BuildingTest, AHitBeforeTheSceneStartsStillCounts)
{
    Building& b = MakeBuilding(100);
    b.UpdateHealth(40.0f, Vec3(0.0f)); // no Start yet
    EXPECT_FLOAT_EQ(Fill(*b.HealthBar), 0.6f);
    engine.Tick();
    // 40 and 60 add up to exactly 100. Had Start refilled the health, this hit would leave 40 and
    // the building would stand.
    b.UpdateHealth(60.0f, Vec3(0.0f));
    EXPECT_TRUE(b.IsDeath()) << "Start does not reset the health";
}

TEST_F(BuildingTest, AVehicleWithNoHealthKeepsItsBarAndFallsToAnyHit)
{
    for (float hit : {0.0f, 5.0f}) {
        SCOPED_TRACE(hit);
        Vehicle& v = MakeVehicle(0);
        engine.Tick();
        // Any share other than 0 or 1 serves as a marker: if the bar were updated at all, the 0.7
        // would be overwritten.
        v.HealthBar->Bar->transform().SetLocalScale(Vec3(0.7f, 1.0f, 1.0f));
        v.UpdateHealth(hit, Vec3(0.0f));
        EXPECT_TRUE(v.IsDeath());
        EXPECT_FLOAT_EQ(Fill(*v.HealthBar), 0.7f) << "no division by a zero full health";
    }
}

TEST_F(BuildingTest, AVehicleCountsDownLikeABuildingWithoutShaking)
{
    Vehicle& v = MakeVehicle(100);
    engine.Tick();
    v.UpdateHealth(40.0f, Vec3(0.0f, 2.0f, 0.0f));
    EXPECT_FLOAT_EQ(Fill(*v.HealthBar), 0.6f);
    EXPECT_TRUE(Shown(*v.HealthBar));
    EXPECT_FALSE(zk::Tweens::IsTweening(v.transform()));
    // Past the two quiet seconds, after which a vehicle's bar hides as a building's does.
    engine.RunFor(2.1);
    EXPECT_FALSE(Shown(*v.HealthBar));
}

TEST_F(BuildingTest, ADestroyedVehicleFliesOnItsOwnBodyHalfAsHighAsABuilding)
{
    // The physics world is asked for before any collider or body is made, since the test reads
    // velocities that the simulation produces.
    zk::SceneManager::Active().Service<zk::PhysicsWorld>();
    Vehicle& v = MakeVehicle(10);
    Building& b = MakeBuilding(10);
    engine.Tick();
    // Kept from before the hit, so that the comparison below can tell the vehicle's own body from
    // a newly added one.
    auto* ownBody = v.gameObject().GetComponent<zk::RigidBody>();
    v.UpdateHealth(10.0f, Vec3(0.0f));
    b.UpdateHealth(10.0f, Vec3(0.0f));
    ASSERT_TRUE(v.IsDeath());
    EXPECT_EQ(v.gameObject().GetComponent<zk::RigidBody>(), ownBody) << "no second body";
    EXPECT_EQ(ownBody->Type(), zk::BodyType::Dynamic);
    EXPECT_FALSE(v.gameObject().GetComponent<zk::BoxCollider>()->Enabled());
    EXPECT_EQ(Spawns(PoolConstants::VehicleExplosion), 1);
    // Two frames let the impulses turn into velocities. Gravity slows both bodies alike, so it
    // drops out of the difference: 30 / 1 - 15 / 1 = 15.
    engine.Ticks(2);
    const float vehicleUp = ownBody->Velocity().y;
    const float buildingUp = b.gameObject().GetComponent<zk::RigidBody>()->Velocity().y;
    EXPECT_GT(vehicleUp, 10.0f);
    EXPECT_NEAR(buildingUp - vehicleUp, 15.0f, 1.0f) << "impulses of 30 and 15 on bodies of mass 1";
    // Taken while the vehicle still exists, as v may not be used after the removal.
    const zk::Ref<zk::GameObject> object = &v.gameObject();
    engine.RunFor(2.1);
    EXPECT_FALSE(object);
}

TEST_F(BuildingTest, HealthBarsFaceTheWayTheCameraRigLooks)
{
    zk::Scene& scene = zk::SceneManager::Active();
    auto& rig = scene.CreateObject("CameraRig");
    // Pitched and turned, so a bar that merely kept its default direction would fail.
    rig.transform().SetEulerAngles(Vec3(38.36f, 30.0f, 0.0f));
    auto& top = rig.AddComponent<TopDownCamera>();
    scene.CreateObject("CameraController").AddComponent<CameraController>().TopDownCamera = &top;

    Building& b = MakeBuilding(100);
    engine.Tick();
    b.UpdateHealth(1.0f, Vec3(3.0f, 4.0f, 5.0f));
    // The bar is turned during a frame, so one has to pass after the hit has shown it.
    engine.Tick();
    const Vec3 facing = b.HealthBar->transform().Forward();
    // For two unit vectors a dot product of 1 means the same direction.
    EXPECT_NEAR(glm::dot(facing, rig.transform().Forward()), 1.0f, 1e-4f);
}

// Supplies a breaker template of three small pieces and has the pool hold it, so the tests can
// spawn it by its pool name.
class BreakerTest : public CityFixture {
protected:
    const zk::Template* breaker = nullptr;
    void SetUp() override
    {
        // The base comes first, because the pool used at the end of this method belongs to it.
        CityFixture::SetUp();
        zk::SceneManager::Active().Service<zk::PhysicsWorld>();
        // The function builds one instance each time the template is instantiated, so every
        // breaker gets its own pieces and its own BreakList.
        breaker = &zk::Resources::RegisterTemplate(std::string(PoolConstants::Breaker), [](zk::GameObject& root) {
            auto& b = root.AddComponent<Breaker>();
            b.Power = 50.0f;
            for (int i = 0; i < 3; ++i) {
                auto& piece = zk::SceneManager::Active().CreateObject("Piece", &root.transform());
                piece.AddComponent<zk::BoxCollider>(Vec3(0.3f));
                auto& body = piece.AddComponent<zk::RigidBody>();
                // Kinematic pieces ignore gravity, which keeps them in place until Action makes
                // them dynamic.
                body.SetType(zk::BodyType::Kinematic);
                b.BreakList.push_back(&body);
            }
        });
        pool->Hold(*breaker);
    }
};

TEST_F(BreakerTest, PiecesFlyForwardAndUpAndTheBreakerGoesBackAfterASecondAndAHalf)
{
    Breaker* b = pool->Spawn<Breaker>(PoolConstants::Breaker, Vec3(0.0f, 3.0f, 0.0f), zk::IdentityQuat());
    ASSERT_NE(b, nullptr);
    b->Action();
    EXPECT_EQ(b->LastForce(), Vec3(0.0f, 1.0f, 1.0f)) << "(forward x, 1, forward z), spawned unturned";
    for (auto& piece : b->BreakList)
        EXPECT_EQ(piece->Type(), zk::BodyType::Dynamic);
    engine.RunFor(0.3);
    for (auto& piece : b->BreakList) {
        // The breaker is spawned unturned, so its forward is z and the local position shows the
        // push directly.
        EXPECT_GT(piece->transform().LocalPosition().z, 0.05f) << "pushed along forward";
        EXPECT_GT(piece->Velocity().z, 0.5f);
    }
    // 1.4 s after the push the breaker must still be out, and the next step to 1.55 s crosses the
    // limit of 1.5 s.
    engine.RunFor(1.1);
    EXPECT_TRUE(b->gameObject().ActiveSelf());
    engine.RunFor(0.15);
    EXPECT_FALSE(b->gameObject().ActiveSelf()) << "back in the pool 1.5 s after the push";
}

TEST_F(BreakerTest, ABreakerSpawnedAgainStartsWithItsPiecesAtTheirOrigin)
{
    // The first life leaves the pieces scattered and dynamic, and the second finds out whether
    // spawning puts both position and body type back.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        Breaker* b = pool->Spawn<Breaker>(PoolConstants::Breaker, Vec3(4.0f, 2.0f, 0.0f), zk::IdentityQuat());
        ASSERT_NE(b, nullptr);
        for (auto& piece : b->BreakList) {
            EXPECT_EQ(piece->transform().LocalPosition(), Vec3(0.0f));
            EXPECT_NE(piece->Type(), zk::BodyType::Dynamic) << "at rest until thrown";
        }
        // Waits on purpose before the push: a body left dynamic from the last life would fall in
        // this time.
        engine.RunFor(0.3);
        for (auto& piece : b->BreakList)
            EXPECT_EQ(piece->transform().LocalPosition(), Vec3(0.0f)) << "no fall before the push";
        b->Action();
        engine.RunFor(1.6);
        // An assertion that ends the test, because the second life only means something if this
        // instance has gone back.
        ASSERT_FALSE(b->gameObject().ActiveSelf());
    }
    // Had the second spawn built a new breaker, two would be free now.
    EXPECT_EQ(pool->FreeCount(PoolConstants::Breaker), 1u) << "one instance served both";
}

} // namespace
} // namespace zarvok::test
