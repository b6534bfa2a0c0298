/*
 * Follows planes through their whole life: flying a looped path, being brought down, crashing and
 * being replaced. SetUp registers one plane template, which MakeSpawner gives to a spawner
 * together with a square path; two tests instead spawn it straight from the pool to choose its
 * place. The tests advance the engine by seconds and use Flying, which leaves out downed planes,
 * to see when the next one arrives.
 */
#include "HazardFixture.h"

#include "city/LevelPlanePath.h"
#include "city/LevelSpawnPlane.h"
#include "city/PlaneController.h"
#include "platform/physics/CapsuleCollider.h"

namespace zarvok::test {
namespace {

class PlaneTest : public HazardFixture {
protected:
    void SetUp() override
    {
        HazardFixture::SetUp();
        plane = &zk::Resources::RegisterTemplate("Plane_Test", [](zk::GameObject& r) {
            r.SetTag(Tags::Plane);
            r.SetLayer(PreyLayer);
            // The smoke hangs under the body and the body under the root, so the crash test can
            // lower the body without moving the plane itself.
            auto& body = r.scene().CreateObject("FullBody", &r.transform());
            auto& smoke = r.scene().CreateObject("Smoke", &body.transform());
            r.AddComponent<zk::CapsuleCollider>(1.0f, 4.0f, 2);
            r.AddComponent<zk::RigidBody>();
            auto& p = r.AddComponent<PlaneController>();
            // What bringing this plane down adds to TotalEnemy.
            p.Count = 5;
            p.TimeEndPath = 8.0f;
            p.FullBody = &body;
            p.SmokeList.emplace_back(&smoke);
        });
    }

    // A spawner with one square loop at height `height`, 20 units across.
    LevelSpawnPlane& MakeSpawner(int maxPlane, float height = 6.0f)
    {
        zk::ConstructionScope build;
        auto& root = scene().CreateObject("Planes");
        auto& paths = root.AddComponent<LevelPlanePath>();
        auto& path = scene().CreateObject("Path_0", &root.transform());
        // The fifth point repeats the first and closes the loop.
        for (Vec3 p : {Vec3(-10, height, -10), Vec3(10, height, -10), Vec3(10, height, 10), Vec3(-10, height, 10),
                       Vec3(-10, height, -10)})
            scene().CreateObject("P", &path.transform()).transform().SetPosition(p);
        paths.PathList.emplace_back(&path);
        auto& spawner = scene().CreateObject("SpawnPlane").AddComponent<LevelSpawnPlane>();
        spawner.MaxPlane = maxPlane;
        spawner.LevelPath = &paths;
        spawner.PlaneList = {plane};
        return spawner;
    }

    std::vector<PlaneController*> Flying() const
    {
        std::vector<PlaneController*> all;
        scene().FindObjectsOfType(all);
        // A downed plane is still an object in the scene while it falls, so it has to be filtered
        // out.
        std::erase_if(all, [](PlaneController* p) { return p->IsDeath(); });
        return all;
    }

    const zk::Template* plane = nullptr;
};

TEST_F(PlaneTest, WithoutPlanesAtTheStartNoneEverFlies)
{
    MakeSpawner(0);
    RunSeconds(30.0);
    EXPECT_TRUE(Flying().empty());
}

// One plane at a time, looping its path; each downing brings the next 3 s later.
TEST_F(PlaneTest, OnePlaneFliesAndEachDowningBringsTheNextThreeSecondsLater)
{
    MakeSpawner(1);
    engine.Tick();
    EXPECT_TRUE(Flying().empty());
    // The first plane takes a moment to come: none after one tick, one after a further 0.12 s.
    RunSeconds(0.12);
    ASSERT_EQ(Flying().size(), 1u);
    PlaneController* first = Flying()[0];
    EXPECT_FALSE(first->SmokeList[0]->ActiveSelf());
    RunSeconds(10.0); // more than one pass of 8 s: it goes round again
    EXPECT_NEAR(first->transform().Position().y, 6.0f, 0.5f);
    // The corners lie sqrt(200) = 14.1 from the centre, so a limit of 16 leaves about 2 units of
    // play.
    EXPECT_LT(glm::length(zk::Vec2(first->transform().Position().x, first->transform().Position().z)), 16.0f);

    for (int round = 0; round < 3; ++round) {
        PlaneController* p = Flying()[0];
        p->Death();
        EXPECT_TRUE(p->SmokeList[0]->ActiveSelf()) << "smoke in the fall";
        EXPECT_FALSE(p->gameObject().GetComponent<zk::CapsuleCollider>()->Enabled());
        // 2.9 s and then 0.2 s more bracket the 3 s wait, counted from the Death call.
        RunSeconds(2.9);
        EXPECT_TRUE(Flying().empty()) << "round " << round;
        RunSeconds(0.2);
        EXPECT_EQ(Flying().size(), 1u) << "round " << round;
    }
}

// The second bite of the frame finds the plane already down.
TEST_F(PlaneTest, TwoBitesInOneFrameBringAPlaneDownOnce)
{
    ZarvokSetup a;
    a.WithAttack = true;
    a.ScaleRatio = 2.0f;
    Zarvok first = MakeZarvok(a);
    // The same setup is changed and used again, so the second zarvok also attacks at scale 2. The
    // plane goes between the two, at z = 2.
    a.Name = "Second";
    a.UserId = 1;
    a.Position = Vec3(0.0f, 0.0f, 3.0f);
    Zarvok second = MakeZarvok(a);
    engine.Tick();
    auto* p = pool->Spawn<PlaneController>(*plane, Vec3(0.0f, 2.0f, 2.0f), zk::IdentityQuat());
    ASSERT_NE(p, nullptr);
    // Starts no planes of its own, so a plane flying at the end can only be the replacement.
    LevelSpawnPlane& spawner = MakeSpawner(0);
    (void)spawner;
    engine.Tick();
    engine.Tick();
    EXPECT_TRUE(p->IsDeath());
    // The template's Count is 5; two credits would make 10.
    EXPECT_EQ(first.Profile->TotalEnemy + second.Profile->TotalEnemy, 5) << "credited once";
    EXPECT_EQ(Spawns(PoolConstants::VehicleExplosion), 1);
    EXPECT_EQ(Spawns(PoolConstants::HudText), 1);
    RunSeconds(3.2);
    EXPECT_EQ(Flying().size(), 1u) << "one replacement";
}

// The body's height alone decides: the plane falls through everything.
TEST_F(PlaneTest, TheCrashIsDecidedByTheBodysHeight)
{
    auto* p = pool->Spawn<PlaneController>(*plane, Vec3(0.0f, 8.0f, 0.0f), zk::IdentityQuat());
    ASSERT_NE(p, nullptr);
    engine.Tick();
    zk::GameObject& body = *p->FullBody;
    body.transform().SetLocalPosition(Vec3(0.0f, -7.0f, 0.0f)); // the body hangs 7 below the plane
    p->Death();
    // Empties the recorded sounds, so that the count at the end covers only the fall.
    TakeSounds();
    // Falls 0.8 units before the body is at 0.2.
    RunSeconds(0.3);
    EXPECT_TRUE(p->gameObject().ActiveSelf()) << "body at " << body.transform().Position().y;
    EXPECT_GT(body.transform().Position().y, PlaneController::CrashHeight);
    RunSeconds(0.2);
    // The plane's own position is still about 7 units up at this moment, so its height could not
    // have ended the fall.
    EXPECT_FALSE(p->gameObject().ActiveSelf()) << "crashed and back in the pool";
    EXPECT_EQ(Spawns(PoolConstants::AtomExplosion), 1);
    EXPECT_EQ(Count(TakeSounds(), SoundUtils::Clips::AtomBombExplosion), 1);
}

} // namespace
} // namespace zarvok::test
