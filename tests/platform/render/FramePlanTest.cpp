#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/FramePlan.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

#include <gtest/gtest.h>

namespace {

using namespace zk;

class FramePlanTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene() { return SceneManager::Active(); }
    Camera* camera = nullptr;
    FramePlan plan;
    const Vec2 screen{1280, 720};
    const Mat4 shadow = glm::orthoLH_NO(-100.0f, 100.0f, -100.0f, 100.0f, -100.0f, 100.0f) *
                        glm::lookAtLH(Vec3(0), Vec3(0, -1, 0.3f), Vec3(0, 1, 0));

    void SetUp() override
    {
        GameObject& cam = scene().CreateObject("cam");
        cam.transform().SetPosition({0, 20, -30});
        cam.transform().LookAt({0, 0, 0});
        camera = &cam.AddComponent<Camera>();
    }
    MeshRenderer& Add(const MeshPtr& mesh, Vec3 at, Material m = {})
    {
        GameObject& o = scene().CreateObject("o");
        o.transform().SetPosition(at);
        return o.AddComponent<MeshRenderer>(mesh, m);
    }
    void Build(bool withShadow = true) { plan.Build(MakeViewSetup(*camera, screen), withShadow ? &shadow : nullptr); }
    size_t Instances() const
    {
        size_t n = 0;
        for (const DrawBatch& b : plan.Batches())
            n += b.InstanceCount;
        return n;
    }
};

TEST_F(FramePlanTest, BatchCountDoesNotGrowWithTheCrowd)
{
    MeshPtr citizen = Primitives::Capsule(0.3f, 1.6f);
    MeshPtr house = Primitives::Box({4, 10, 4});
    size_t placed = 0;
    for (int target : {1, 30, 300, 1000}) {
        for (; placed < size_t(target); ++placed) {
            float x = float(placed % 40) - 20.0f, z = float(placed / 40) - 12.0f;
            // Every citizen has its own colour: colour travels per instance.
            Add(citizen, {x, 0.8f, z}, Material{{float(placed % 5) / 5.0f, 0.5f, 1, 1}});
            Add(house, {x, 5, z + 20});
        }
        Build();
        SCOPED_TRACE(target);
        EXPECT_EQ(plan.Batches().size(), 2u);
        EXPECT_EQ(plan.ShadowBatches().size(), 2u);
        EXPECT_EQ(plan.VisibleObjects() + plan.CulledObjects(), 2u * placed);
        EXPECT_EQ(Instances(), plan.VisibleObjects());
    }
}

TEST_F(FramePlanTest, TextureAndShadingFlagsSplitBatchesColourDoesNot)
{
    MeshPtr box = Primitives::Box();
    Add(box, {0, 0, 0}, Material{{1, 0, 0, 1}});
    Add(box, {1, 0, 0}, Material{{0, 1, 0, 1}});
    Add(box, {2, 0, 0}, Material{{1, 1, 1, 1}, 7});
    Add(box, {3, 0, 0}, Material{{1, 1, 1, 1}, 0, true});
    Add(box, {4, 0, 0}).ReceiveShadows = false;
    Add(Primitives::Box(), {5, 0, 0}); // same shape, another mesh
    Build();
    EXPECT_EQ(plan.Batches().size(), 5u);
    const DrawBatch& first = plan.Batches().front();
    EXPECT_EQ(first.InstanceCount, 2u);
    EXPECT_EQ(plan.Instances()[first.FirstInstance].Color, Vec4(1, 0, 0, 1)) << "instances keep their own colour";
    EXPECT_EQ(plan.Instances()[first.FirstInstance + 1].Color, Vec4(0, 1, 0, 1));
    // Unlit things cast no shadow; texture and receiving do not matter to the caster pass.
    EXPECT_EQ(plan.ShadowBatches().size(), 2u);
    size_t casters = 0;
    for (const DrawBatch& b : plan.ShadowBatches())
        casters += b.InstanceCount;
    EXPECT_EQ(casters, 5u);
}

TEST_F(FramePlanTest, OnlyLiveVisibleRenderersAreDrawnAtTheirWorldPose)
{
    MeshPtr box = Primitives::Box();
    GameObject& parent = scene().CreateObject("parent");
    parent.transform().SetPosition({5, 0, 0});
    GameObject& child = scene().CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition({0, 2, 0});
    child.AddComponent<MeshRenderer>(box);
    MeshRenderer& hidden = Add(box, {0, 0, 0});
    hidden.SetEnabled(false);
    Add(box, {0, 0, 0}).gameObject().SetActive(false);
    Add(box, {0, 0, -200}); // behind the camera
    Add(nullptr, {0, 0, 0});
    GameObject& doomed = Add(box, {1, 1, 1}).gameObject();
    Build(false);
    EXPECT_EQ(plan.VisibleObjects(), 2u);
    EXPECT_EQ(plan.CulledObjects(), 1u);
    EXPECT_TRUE(plan.ShadowBatches().empty());
    EXPECT_EQ(Vec3(plan.Instances()[0].Model[3]), Vec3(5, 2, 0));

    scene().Destroy(doomed);
    engine.Tick();
    hidden.SetEnabled(true);
    Build(false);
    EXPECT_EQ(plan.VisibleObjects(), 2u) << "the destroyed one left, the re-enabled one came back";
}

TEST_F(FramePlanTest, LiveParticlesAreCollected)
{
    GameObject& fx = scene().CreateObject("fx");
    ParticleSettings s;
    s.Burst = 12;
    auto& ps = fx.AddComponent<ParticleSystem>(s);
    Build();
    EXPECT_TRUE(plan.Particles().empty());
    ps.Play();
    engine.Tick();
    Build();
    ASSERT_EQ(plan.Particles().size(), 12u);
    EXPECT_GT(plan.Particles()[0].Size, 0.0f);
}

} // namespace
