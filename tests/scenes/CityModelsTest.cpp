/*
 * Builds each of the city's models and checks the result as data: mesh bounds against the sizes
 * the builders report, feet and wheels at y = 0, and meshes shared between equal requests. Sharing
 * is judged by address, so two parts count as sharing when MeshOf returns the same pointer for
 * both. The fixture gives each test its own engine, and each builder hangs its parts on a root
 * made in the active scene. Most checks read a mesh straight after building; the engine ticks only
 * where citizens have to move.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/BuildingModels.h"
#include "scenes/models/CitizenModels.h"
#include "scenes/models/CityGround.h"
#include "scenes/models/LandmarkModels.h"
#include "scenes/models/VehicleModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

using namespace zarvok::models;
using zk::GameObject;
using zk::Vec3;

// Returns null for a missing object and for one without a renderer. Two nulls compare equal, so an
// equality check proves sharing only when one side is known to exist.
const zk::Mesh* MeshOf(const zk::Ref<GameObject>& o)
{
    auto* r = o ? o->GetComponent<zk::MeshRenderer>() : nullptr;
    return r ? r->GetMesh().get() : nullptr;
}

class CityModelsTest : public ::testing::Test {
protected:
    zk::Engine engine;
    GameObject& Root(const char* name = "Thing") { return zk::SceneManager::Active().CreateObject(name); }
};

TEST_F(CityModelsTest, CitizensOfAKindSharePerPaintAndBobWhenBaked)
{
    // A set keeps each address once, so a kind and paint pair that reused another pair's mesh
    // would leave the final count short.
    std::set<const zk::Mesh*> meshes;
    for (int k = 0; k < CitizenKindCount; ++k)
        for (int paint = 0; paint < CitizenPaintCount; ++paint) {
            CitizenParts a = BuildCitizen(Root(), CitizenKind(k), paint);
            CitizenParts b = BuildCitizen(Root(), CitizenKind(k), paint + CitizenPaintCount); // wraps to the same paint
            ASSERT_TRUE(a.Body && a.Baked);
            EXPECT_FALSE(a.Animator);
            EXPECT_EQ(MeshOf(a.Body), MeshOf(b.Body));
            meshes.insert(MeshOf(a.Body));
            const zk::Bounds& bounds = MeshOf(a.Body)->LocalBounds();
            EXPECT_NEAR(bounds.Min.y, 0.0f, 0.05f) << "feet on the ground";
            // A citizen reporting a height of 1.8 must have a mesh reaching above 1.62. There is
            // no upper limit here.
            EXPECT_GT(bounds.Max.y, a.Height * 0.9f);
        }
    EXPECT_EQ(meshes.size(), size_t(CitizenKindCount * CitizenPaintCount));

    CitizenParts c = BuildCitizen(Root(), CitizenKind::Worker);
    // The clips are played by index below, so their order matters as much as their names: 0 has to
    // be Idle and 1 has to be Run.
    ASSERT_EQ(c.Baked->Clips().ClipCount(), 2);
    EXPECT_EQ(c.Baked->Clips().Clips()[0].Name, "Idle");
    EXPECT_EQ(c.Baked->Clips().Clips()[1].Name, "Run");
    c.Baked->Play(1);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 40; ++i) {
        engine.Tick();
        float y = c.Body->transform().LocalPosition().y;
        // A NaN has to be caught here, because std::min(low, y) and std::max(high, y) keep their
        // first argument when a comparison with NaN is false, and the range would look normal.
        ASSERT_TRUE(std::isfinite(y));
        low = std::min(low, y), high = std::max(high, y);
    }
    EXPECT_GT(high - low, 0.08f) << "a running person hops";
    c.Baked->Play(0);
    engine.Ticks(5);
    EXPECT_LT(c.Body->transform().LocalPosition().y, 0.05f) << "idle barely moves";
}

TEST_F(CityModelsTest, RiggedCitizensSwingTheirLegsWhenRunning)
{
    GameObject& root = Root();
    CitizenParts p = BuildCitizen(root, CitizenKind::Tourist, 1, CitizenRig::Rigged);
    ASSERT_TRUE(p.Animator);
    EXPECT_FALSE(p.Baked);
    zk::Transform* leg = root.transform().Find("LegL");
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(MeshOf(&leg->gameObject()), MeshOf(&root.transform().Find("LegR")->gameObject()));
    p.Animator->Play("Run");
    float most = 0.0f;
    for (int i = 0; i < 30; ++i) {
        engine.Tick();
        // The leg swings both ways, so the pitch changes sign. The absolute value lets the peak of
        // either swing count.
        most = std::max(most, std::fabs(glm::degrees(glm::pitch(leg->LocalRotation()))));
    }
    EXPECT_GT(most, 25.0f);
    p.Animator->Play("Idle");
    // One tick is all the leg gets to return to rest, so the change to Idle must not ease slowly
    // out of the running pose.
    engine.Tick();
    EXPECT_LT(std::fabs(glm::degrees(glm::pitch(leg->LocalRotation()))), 0.5f);
}

TEST_F(CityModelsTest, VehiclesMatchTheSizeTheyReport)
{
    for (VehicleKind kind : {VehicleKind::Car, VehicleKind::Bus, VehicleKind::Truck})
        for (int paint = 0; paint < VehiclePaintCount; ++paint) {
            VehicleParts v = BuildVehicle(Root(), kind, paint);
            ASSERT_TRUE(v.Body);
            Vec3 size = MeshOf(v.Body)->LocalBounds().Size();
            for (int a = 0; a < 3; ++a)
                EXPECT_NEAR(size[a], v.Size[a], 0.45f) << "kind " << int(kind) << " axis " << a;
            EXPECT_GT(v.Size.z, v.Size.x) << "facing +Z";
            EXPECT_NEAR(MeshOf(v.Body)->LocalBounds().Min.y, 0.0f, 0.05f) << "wheels on the ground";
        }
    // Paint numbers wrap around for vehicles too: 2 and 2 + VehiclePaintCount must give one mesh,
    // while paints 0 and 1 must not.
    EXPECT_EQ(MeshOf(BuildVehicle(Root(), VehicleKind::Bus, 2).Body),
              MeshOf(BuildVehicle(Root(), VehicleKind::Bus, 2 + VehiclePaintCount).Body));
    EXPECT_NE(MeshOf(BuildVehicle(Root(), VehicleKind::Car, 0).Body),
              MeshOf(BuildVehicle(Root(), VehicleKind::Car, 1).Body));
}

TEST_F(CityModelsTest, BuildingsFillTheirBoxAndShareBySizeStyleAndPaint)
{
    for (int style = 0; style < BuildingStyleCount; ++style) {
        SCOPED_TRACE(style);
        // Three different lengths expose swapped axes: a house built 16 wide instead of 8 would
        // break the limit of 9 on x.
        Vec3 size(8.0f, 18.0f, 16.0f);
        BuildingParts b = BuildBuilding(Root(), BuildingStyle(style), size, 1);
        const zk::Bounds& bounds = MeshOf(b.Body)->LocalBounds();
        EXPECT_NEAR(bounds.Min.y, 0.0f, 0.01f);
        EXPECT_GE(bounds.Max.y, size.y);
        EXPECT_LT(bounds.Max.y, size.y + 8.0f) << "roof details stay modest";
        // The walls fill the footprint; balconies and awnings may stick out a little.
        EXPECT_GE(bounds.Size().x, size.x - 0.01f);
        EXPECT_LT(bounds.Size().x, size.x + 1.0f);
        EXPECT_GE(bounds.Size().z, size.z - 0.01f);
        EXPECT_LT(bounds.Size().z, size.z + 3.0f);
        // A plain box has six faces of two triangles each, which makes 12.
        EXPECT_GT(MeshOf(b.Body)->TriangleCount(), 12u) << "more than a bare box";
        // Whatever stands on the roof stays over the walls: a roof turned or
        // sheared off its house shows from above as a long dark wedge.
        for (const zk::MeshVertex& v : MeshOf(b.Body)->Vertices())
            if (v.Position.y > size.y + 0.01f) {
                // For this size a roof vertex may reach 4.5 on x and 8.5 on z from the middle. The
                // looser limits on the whole mesh could not catch this, since they also leave room
                // for balconies and awnings.
                ASSERT_LE(std::abs(v.Position.x), size.x * 0.5f + 0.5f) << v.Position.y;
                ASSERT_LE(std::abs(v.Position.z), size.z * 0.5f + 0.5f) << v.Position.y;
            }
        // The request for 8.1 x 18.1 x 16.1 must return the mesh of 8 x 18 x 16, so sizes are
        // matched coarsely and not by their exact floats.
        EXPECT_EQ(MeshOf(BuildBuilding(Root(), BuildingStyle(style), size + Vec3(0.1f), 1).Body), MeshOf(b.Body))
            << "nearly equal sizes share a mesh";
        EXPECT_NE(MeshOf(BuildBuilding(Root(), BuildingStyle(style), size, 2).Body), MeshOf(b.Body));
    }
}

TEST_F(CityModelsTest, BadBuildingSizesAreKeptInRangeWithAMessage)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec3 Size;
        // The size the building must report once each axis is held to 1..200: -5 becomes 1, a
        // million becomes 200 and NaN becomes 1. Axes already in range stay as given.
        Vec3 Built;
    } cases[] = {
        {{-5.0f, 10.0f, 10.0f}, {1.0f, 10.0f, 10.0f}},
        {{10.0f, 1e6f, 10.0f}, {10.0f, 200.0f, 10.0f}},
        {{10.0f, nan, 10.0f}, {10.0f, 1.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the message of an earlier bad size cannot satisfy the
        // check for a later one.
        zk::LogCapture log;
        BuildingParts b = BuildBuilding(Root(), BuildingStyle::Office, c.Size);
        EXPECT_TRUE(log.Contains("out of 1..200"));
        EXPECT_EQ(b.Size, c.Built);
        ASSERT_TRUE(b.Body);
    }
}

TEST_F(CityModelsTest, TheTenLandmarksAreDistinctAndSized)
{
    std::set<const zk::Mesh*> meshes;
    // Landmark types count from 1, which makes 0 and 11 the nearest bad numbers on either side.
    for (int t = 1; t <= LandmarkCount; ++t) {
        SCOPED_TRACE(t);
        LandmarkParts l = BuildLandmark(Root(), t);
        ASSERT_TRUE(l.Body);
        meshes.insert(MeshOf(l.Body));
        EXPECT_GT(l.Footprint.y, 5.0f);
        EXPECT_GT(l.Footprint.x, 5.0f);
        EXPECT_LT(l.Footprint.x, 80.0f);
        // Feet and foundations may sink a little into the ground; nothing hangs far below it.
        EXPECT_GE(MeshOf(l.Body)->LocalBounds().Min.y, -0.5f);
        EXPECT_LT(MeshOf(l.Body)->LocalBounds().Min.y, 0.5f) << "standing on the ground, not floating";
        EXPECT_EQ(MeshOf(BuildLandmark(Root(), t).Body), MeshOf(l.Body));
    }
    EXPECT_EQ(meshes.size(), size_t(LandmarkCount));
    // The towers are tall and slim, the bowl and the stone ring wide and low.
    auto ratio = [&](LandmarkShape s) {
        // Height divided by the wider side of the footprint, so a tower 100 high on a base of 40
        // by 30 gives 2.5.
        Vec3 f = BuildLandmark(Root(), int(s)).Footprint;
        return f.y / std::max(f.x, f.z);
    };
    EXPECT_GT(ratio(LandmarkShape::SteppedNeedle), 2.0f);
    EXPECT_GT(ratio(LandmarkShape::LatticeTower), 2.0f);
    EXPECT_LT(ratio(LandmarkShape::StadiumBowl), 0.5f);
    EXPECT_LT(ratio(LandmarkShape::StoneRing), 0.5f);

    for (int bad : {0, 11, -1}) {
        zk::LogCapture log;
        EXPECT_FALSE(BuildLandmark(Root(), bad).Body);
        EXPECT_TRUE(log.Contains("no landmark of type " + std::to_string(bad)));
    }
}

TEST_F(CityModelsTest, CityGroundLaysStreetsAsAFewMeshes)
{
    auto streets = GridStreets({100.0f, 60.0f}, 20.0f, 6.0f);
    // Blocks of 20 divide 100 into five and 60 into three, with one street for each block in each
    // direction.
    EXPECT_EQ(streets.size(), size_t(5 + 3));
    EXPECT_TRUE(GridStreets({100.0f, 60.0f}, 4.0f, 6.0f).empty()) << "a block narrower than its street";
    GameObject& root = Root("City");
    CityGroundLayout layout;
    layout.Size = {100.0f, 60.0f};
    layout.Streets = streets;
    // With both ends at the same point a street has no direction to be laid along. It must be
    // dropped with a message while the others are still built.
    layout.Streets.push_back({{5, 5}, {5, 5}, 6.0f}); // no length
    zk::LogCapture log;
    CityGroundParts g = BuildCityGround(root, layout);
    EXPECT_TRUE(log.Contains("skipped"));
    ASSERT_TRUE(g.Ground && g.Streets && g.Markings && g.Pavements);
    // One child for each layer, however many streets there are: the eight streets add vertices,
    // not objects.
    EXPECT_EQ(root.transform().ChildCount(), 4u);
    const zk::Bounds& b = MeshOf(g.Streets)->LocalBounds();
    EXPECT_GE(b.Size().x, 100.0f);
    EXPECT_LT(b.Max.y, 0.2f) << "streets are flat";
    EXPECT_GT(MeshOf(g.Streets)->Vertices().size(), 0u);
    EXPECT_GE(MeshOf(g.Ground)->LocalBounds().Size().z, 60.0f);
    // Street layers lie above the ground, markings above the asphalt.
    EXPECT_GT(MeshOf(g.Markings)->LocalBounds().Min.y, MeshOf(g.Streets)->LocalBounds().Min.y);

    GameObject& bare = Root("Bare");
    CityGroundParts empty = BuildCityGround(bare, CityGroundLayout{});
    EXPECT_TRUE(empty.Ground);
    EXPECT_FALSE(empty.Streets) << "no streets, no street layer";
}

} // namespace
