/*
 * Builds frame plans from small scenes and checks how renderers are sorted into instanced, stream
 * and merged batches for the camera and shadow passes. Build reads the scene as it stands and
 * carries stillness over from one call to the next, so the number of Build calls, not elapsed
 * time, decides when an object is merged or rejoins. Widely shared meshes are instanced, rarely
 * shared moving ones are baked into one stream, and still ones are merged into cells. Engine ticks
 * appear only where a destruction or particles need them.
 */
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/FramePlan.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zk;

class FramePlanTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene() { return SceneManager::Active(); }
    Camera* camera = nullptr;
    FramePlan plan;
    const Vec2 screen{1280, 720};
    // The shadowed region is a 200-unit cube around the origin. The light leans a little along z
    // because a direction straight down would be parallel to the up vector and leave the look-at
    // matrix without a side axis.
    const Mat4 shadow = glm::orthoLH_NO(-100.0f, 100.0f, -100.0f, 100.0f, -100.0f, 100.0f) *
                        glm::lookAtLH(Vec3(0), Vec3(0, -1, 0.3f), Vec3(0, 1, 0));

    void SetUp() override
    {
        GameObject& cam = scene().CreateObject("cam");
        // From here the camera looks towards +Z and down, so objects far below z = -30 are behind
        // it.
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
    // A null matrix asks for a plan without a shadow pass.
    void Build(bool withShadow = true) { plan.Build(MakeViewSetup(*camera, screen), withShadow ? &shadow : nullptr); }
    static size_t CountKind(const std::vector<DrawBatch>& batches, BatchKind kind)
    {
        size_t n = 0;
        for (const DrawBatch& b : batches)
            n += b.Kind == kind ? 1u : 0u;
        return n;
    }
};

TEST_F(FramePlanTest, DrawsStayFlatInCrowdAndCitySize)
{
    // A walking crowd of one mesh and a city of unique buildings: the crowd is
    // one instanced batch, the still city a few merged ones per ground cell.
    MeshPtr citizen = Primitives::Capsule(0.3f, 1.6f);
    std::vector<Transform*> walkers;
    size_t placed = 0;
    std::vector<size_t> counts;
    // Objects stay from one target to the next: the second round adds 700 to the first 300. The
    // batch count can thus be compared across sizes in one plan.
    for (int target : {300, 1000, 2000}) {
        for (; placed < size_t(target); ++placed) {
            // Rows of 40: number 85 stands at x = 5 - 20 = -15, z = 2 - 12 = -10, with its
            // building 20 further along z.
            float x = float(placed % 40) - 20.0f, z = float(placed / 40) - 12.0f;
            // Every citizen has its own colour: colour travels per instance.
            walkers.push_back(&Add(citizen, {x, 0.8f, z}, Material{{float(placed % 5) / 5.0f, 0.5f, 1, 1}}).transform());
            Add(Primitives::Box({4, 10.0f + float(placed % 7), 4}), {x, 5, z + 20});
        }
        // Runs SettleFrames + 2 builds, enough for the buildings just added to count as still. The
        // walkers move before each build and so never do.
        for (uint32_t f = 0; f <= FramePlan::SettleFrames + 1; ++f) {
            for (Transform* w : walkers)
                w->Translate({0.0f, 0.0f, 0.01f});
            Build();
        }
        SCOPED_TRACE(target);
        EXPECT_EQ(CountKind(plan.Batches(), BatchKind::Instanced), 1u) << "the crowd";
        EXPECT_EQ(CountKind(plan.Batches(), BatchKind::Stream), 0u);
        EXPECT_EQ(plan.MergedObjects(), placed) << "every building is still";
        // Each step placed one citizen and one building, and each must be either visible or
        // culled, none lost or counted twice.
        EXPECT_EQ(plan.VisibleObjects() + plan.CulledObjects(), 2u * placed);
        counts.push_back(plan.Batches().size());
        EXPECT_EQ(plan.ShadowBatches().size(), plan.Batches().size()) << "all of it casts into the shadowed square";
    }
    // 300 and 2000 pairs need the same number of batches, so draws do not grow with the crowd.
    EXPECT_EQ(counts.front(), counts.back());
    EXPECT_LE(counts.back(), 5u);
}

TEST_F(FramePlanTest, TextureAndShadingFlagsSplitBatchesColourDoesNot)
{
    // Many boxes per key so that they are instanced rather than baked.
    MeshPtr box = Primitives::Box();
    std::vector<Transform*> moving;
    auto many = [&](Vec3 at, Material m, bool receive = true) {
        for (int i = 0; i < 400; ++i) {
            MeshRenderer& r = Add(box, at + Vec3(0, 0, float(i) * 0.01f), m);
            r.ReceiveShadows = receive;
            moving.push_back(&r.transform());
        }
    };
    many({0, 0, 0}, Material{{1, 0, 0, 1}});
    many({1, 0, 0}, Material{{0, 1, 0, 1}});
    many({2, 0, 0}, Material{{1, 1, 1, 1}, 7});
    many({3, 0, 0}, Material{{1, 1, 1, 1}, 0, true});
    many({4, 0, 0}, Material{}, false);
    Build();
    // Five groups give four batches: red and green differ in colour alone and join, while the
    // texture, the unlit flag and ReceiveShadows each split one off.
    EXPECT_EQ(plan.Batches().size(), 4u);
    const DrawBatch* red = nullptr;
    for (const DrawBatch& b : plan.Batches())
        if (b.InstanceCount == 800u)
            red = &b;
    ASSERT_NE(red, nullptr) << "red and green boxes share one batch";
    const DrawBatch& first = *red;
    EXPECT_EQ(plan.Instances()[first.FirstInstance].Color, Vec4(1, 0, 0, 1)) << "instances keep their own colour";
    // Instances keep the order they were added in: 0 to 399 are red and 400 to 799 green.
    EXPECT_EQ(plan.Instances()[first.FirstInstance + 400].Color, Vec4(0, 1, 0, 1));
    // Unlit things cast no shadow; the caster pass draws the same batches.
    ASSERT_EQ(plan.ShadowBatches().size(), 3u);
    // Each caster batch must reuse an instance range of the camera pass, so the instance data is
    // not written a second time for shadows.
    for (const DrawBatch& s : plan.ShadowBatches()) {
        EXPECT_TRUE(s.Flags & BatchCastsShadow);
        EXPECT_FALSE(s.Flags & BatchUnlit);
        bool same = false;
        for (const DrawBatch& b : plan.Batches())
            same = same || (b.Mesh == s.Mesh && b.FirstInstance == s.FirstInstance && b.InstanceCount == s.InstanceCount);
        EXPECT_TRUE(same);
    }
}

TEST_F(FramePlanTest, EachPassDrawsItsOwnPartOfOneBatch)
{
    // Boxes in view, and boxes behind the camera that still cast into the
    // shadowed square: one batch, the camera drawing the first kind only.
    MeshPtr box = Primitives::Box();
    for (int i = 0; i < 400; ++i) {
        Add(box, {float(i % 20) - 10.0f, 0.5f, float(i / 20)});
        // z runs from -60 to -79: behind the camera at -30, yet within the 100 units the shadow
        // matrix covers.
        Add(box, {float(i % 20) - 10.0f, 0.5f, -60.0f - float(i / 20)});
    }
    Build();
    ASSERT_EQ(plan.Batches().size(), 1u);
    ASSERT_EQ(plan.ShadowBatches().size(), 1u);
    const DrawBatch& view = plan.Batches().front();
    const DrawBatch& cast = plan.ShadowBatches().front();
    EXPECT_EQ(view.Mesh, cast.Mesh);
    EXPECT_EQ(view.InstanceCount, 400u);
    EXPECT_EQ(cast.InstanceCount, 800u);
    // Column 3 of the model matrix is the translation. The visible boxes were placed at z 0 to 19,
    // so a negative z would mean a caster from behind slipped into the camera's range.
    for (uint32_t k = 0; k < view.InstanceCount; ++k)
        EXPECT_GE(plan.Instances()[view.FirstInstance + k].Model[3].z, 0.0f) << "only boxes the camera sees";
}

TEST_F(FramePlanTest, RarelySharedMovingMeshesAreBakedIntoOneStreamBatch)
{
    // A zarvok's parts: unique meshes that move every frame.
    std::vector<Transform*> parts;
    int64_t triangles = 0;
    for (int i = 0; i < 12; ++i) {
        // A different radius each time makes twelve separate meshes, none shared widely enough to
        // be instanced.
        MeshPtr part = Primitives::Sphere(0.5f + 0.1f * float(i), 8, 6);
        triangles += int64_t(part->TriangleCount());
        parts.push_back(&Add(part, {float(i), 1, 0}, Material{{0.5f, 0.25f, 1.0f, 1.0f}}).transform());
    }
    Add(Primitives::Box(), {0, 1, 0}, Material{{2.0f, 2.0f, 2.0f, 1.0f}}); // too bright to bake: instanced
    for (int f = 0; f < 4; ++f) {
        for (Transform* p : parts)
            p->Translate({0.1f, 0, 0});
        Build();
    }
    ASSERT_EQ(CountKind(plan.Batches(), BatchKind::Stream), 1u);
    EXPECT_EQ(CountKind(plan.Batches(), BatchKind::Instanced), 1u);
    // This covers the bright box as well: it stands still through all four builds, but a colour
    // above 1 keeps it out of merged vertices too.
    EXPECT_EQ(plan.MergedObjects(), 0u) << "things that move are never merged";
    for (const DrawBatch& b : plan.Batches())
        if (b.Kind == BatchKind::Stream) {
            EXPECT_EQ(b.Triangles(), triangles);
            // The batch's indices run to the very end of the stream, so nothing is left over after
            // it.
            EXPECT_EQ(b.FirstIndex + b.IndexCount, plan.StreamIndices().size());
        }
    // Baked at the part's pose, with the material colour in the vertex colour.
    const MeshVertex& v = plan.StreamVertices().front();
    // The vertex lies on a sphere of radius 0.5 around the part's centre, so the tolerance has to
    // be wider than that radius.
    EXPECT_NEAR(v.Position.x, parts[0]->Position().x, 0.8f);
    // Red sits in the lowest byte and green in the next: 0.5 x 255 rounds to 128 and 0.25 x 255 to
    // 64.
    EXPECT_EQ(v.Color & 0xffu, 128u);
    EXPECT_EQ((v.Color >> 8) & 0xffu, 64u);
}

TEST_F(FramePlanTest, StillGeometryIsMergedAndRemadeOnlyWhenItChanges)
{
    std::vector<MeshRenderer*> houses;
    for (int i = 0; i < 6; ++i)
        houses.push_back(&Add(Primitives::Box({3, 4.0f + float(i), 3}), {float(i) * 5.0f, 2, 10}));
    // SettleFrames + 1 builds is enough for objects that have not moved since they were added.
    for (uint32_t f = 0; f <= FramePlan::SettleFrames; ++f)
        Build();
    ASSERT_EQ(plan.MergedObjects(), 6u);
    ASSERT_EQ(CountKind(plan.Batches(), BatchKind::Merged), 1u);
    const MeshPtr merged = plan.Batches().front().Mesh;
    // Six boxes of 12 triangles each, 72 in one mesh.
    EXPECT_EQ(merged->TriangleCount(), 6u * 12u);
    EXPECT_EQ(Vec3(plan.Instances()[plan.Batches().front().FirstInstance].Model[3]), Vec3(0)) << "already in world space";

    Build();
    EXPECT_EQ(plan.MergedRebuilt(), 0u) << "a steady city is not merged again";
    EXPECT_EQ(plan.Batches().front().Mesh, merged);

    // A building hit by the zarvok shakes: it leaves the merged mesh for good.
    houses[2]->transform().Translate({0.2f, 0, 0});
    Build();
    // Taking one house out costs a single rebuild of its cell, and the house is drawn from the
    // stream meanwhile.
    EXPECT_EQ(plan.MergedRebuilt(), 1u);
    EXPECT_EQ(plan.MergedObjects(), 5u);
    EXPECT_EQ(CountKind(plan.Batches(), BatchKind::Stream), 1u);
    // Five builds leave it out although a new object would have merged by now: rejoining after a
    // move is meant to take longer than settling at first, so a shaking building does not force a
    // rebuild each time it pauses.
    for (int f = 0; f < 5; ++f)
        Build();
    EXPECT_EQ(plan.MergedObjects(), 5u) << "a moved one is slow to count as still again";
    for (uint32_t f = 0; f < FramePlan::RejoinFrames; ++f)
        Build();
    EXPECT_EQ(plan.MergedObjects(), 6u) << "it rejoins once it has stood still long enough";
    // Takes the house out once more, so the next checks begin with five merged.
    houses[2]->transform().Translate({0.2f, 0, 0});
    Build();

    // A repaint and a destroyed building reach the merged mesh too.
    houses[0]->SetColor({1, 0, 0, 1});
    scene().Destroy(houses[5]->gameObject());
    engine.Tick();
    Build();
    // Of six, one moved, one was repainted and one destroyed. The repaint and the destruction
    // share one rebuild. The two live ones outside the cell are still drawn: 36 merged triangles
    // plus 24 others make 60.
    EXPECT_EQ(plan.MergedObjects(), 3u);
    EXPECT_EQ(plan.MergedRebuilt(), 1u);
    int64_t tris = 0;
    for (const DrawBatch& b : plan.Batches())
        tris += b.Triangles();
    EXPECT_EQ(tris, 5 * 12) << "every live building drawn once";
}

TEST_F(FramePlanTest, MergedCellsAreCulledAndOnlyCastersReachTheShadowPass)
{
    MeshPtr box = Primitives::Box({2, 2, 2});
    Add(box, {0, 1, 10});
    Add(box, {0, 1, -400});                                  // behind the camera, far from the shadowed square
    Add(box, {4, 1, 10}, Material{{1, 1, 1, 1}, 0, true});    // unlit
    Add(box, {8, 1, 10}).CastShadows = false;
    for (uint32_t f = 0; f <= FramePlan::SettleFrames; ++f)
        Build();
    // The far box is counted although its cell is not drawn: merging does not depend on what the
    // camera sees.
    EXPECT_EQ(plan.MergedObjects(), 4u);
    EXPECT_EQ(plan.Batches().size(), 3u) << "lit casting, unlit, lit not casting; the far cell is culled";
    // The far box is outside the shadowed square, the unlit one casts nothing and the last has
    // CastShadows off, which leaves just the first.
    ASSERT_EQ(plan.ShadowBatches().size(), 1u);
    EXPECT_TRUE(plan.ShadowBatches().front().Flags & BatchCastsShadow);
    Build(false);
    EXPECT_TRUE(plan.ShadowBatches().empty());
    EXPECT_EQ(plan.MergedRebuilt(), 0u) << "turning shadows off does not remake the cells";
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
    // The child and the doomed box are visible and the one at z = -200 is culled. The disabled
    // renderer, the inactive object and the null mesh appear in neither count.
    EXPECT_EQ(plan.VisibleObjects(), 2u);
    EXPECT_EQ(plan.CulledObjects(), 1u);
    EXPECT_TRUE(plan.ShadowBatches().empty());
    // Two boxes of one mesh are baked; the child's (enabled first) comes first, at its world pose.
    ASSERT_EQ(plan.StreamVertices().size(), 2 * box->Vertices().size());
    // A box is symmetrical, so the average of its vertices is its centre: the parent's (5, 0, 0)
    // plus the local (0, 2, 0).
    Vec3 centre(0.0f);
    for (size_t i = 0; i < box->Vertices().size(); ++i)
        centre += plan.StreamVertices()[i].Position / float(box->Vertices().size());
    EXPECT_NEAR(glm::distance(centre, Vec3(5, 2, 0)), 0.0f, 1e-4f);

    scene().Destroy(doomed);
    // Destroyed objects leave at the tick, so the plan is built after it.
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
    // Play alone is not relied on to emit; the burst of 12 is looked for after a tick.
    engine.Tick();
    Build();
    ASSERT_EQ(plan.Particles().size(), 12u);
    EXPECT_GT(plan.Particles()[0].Size, 0.0f);
}

TEST_F(FramePlanTest, AFlashOrADrawOffsetIsDrawnWithoutMovingOrRepaintingTheObject)
{
    MeshPtr box = Primitives::Box(Vec3(1.0f));
    Material red;
    red.Color = Vec4(1, 0, 0, 1);
    MeshRenderer& hit = Add(box, {2, 0, 0}, red);
    Add(box, {-2, 0, 0}, red);
    // Four builds are enough to settle both boxes; the count below confirms it before the flash
    // begins.
    for (int i = 0; i < 4; ++i)
        Build();
    ASSERT_EQ(plan.MergedObjects(), 2u);

    hit.SetFlash(0.8f);
    hit.SetDrawOffset(glm::translate(Mat4(1.0f), Vec3(0, 0.5f, 0)));
    Build();
    EXPECT_EQ(plan.MergedObjects(), 1u) << "a flashing, jolted renderer leaves its merged cell";
    // The unflashed box stays in its merged cell, so the only instanced batch is the flashing one.
    const InstanceData* flashed = nullptr;
    for (const DrawBatch& b : plan.Batches())
        if (b.Kind == BatchKind::Instanced)
            flashed = &plan.Instances()[b.FirstInstance];
    ASSERT_NE(flashed, nullptr) << "a flash travels with an instance, not in baked vertices";
    EXPECT_FLOAT_EQ(flashed->Flash.a, 0.8f);
    // The offset of 0.5 in y is added for drawing alone; the transform checked below still reads
    // (2, 0, 0).
    EXPECT_EQ(Vec3(flashed->Model[3]), Vec3(2, 0.5f, 0)) << "drawn where the offset puts it";
    EXPECT_EQ(flashed->Color, red.Color) << "the tint is kept under the flash";
    EXPECT_EQ(hit.transform().Position(), Vec3(2, 0, 0)) << "the object itself never moved";
    EXPECT_EQ(hit.GetMaterial().Color, red.Color);

    hit.SetFlash(0.0f);
    hit.ClearDrawOffset();
    // Having left its cell, the box must wait the longer rejoin time, not the settle time, even
    // though its transform never changed.
    for (uint32_t i = 0; i <= FramePlan::RejoinFrames; ++i)
        Build();
    EXPECT_EQ(plan.MergedObjects(), 2u) << "back in its cell once the flash is over";
}

TEST_F(FramePlanTest, AdditiveLightsAreTheirOwnBatchAndCastNoShadow)
{
    MeshPtr disc = Primitives::Box(Vec3(4.0f, 0.05f, 4.0f));
    Material light;
    light.Unlit = true;
    light.Additive = true;
    Add(disc, {0, 0, 0}, light);
    // Same mesh with a default opaque material, so the split comes from the material alone.
    Add(disc, {1, 0, 0});
    for (int i = 0; i < 4; ++i)
        Build();
    size_t additive = 0;
    // Exactly one additive batch lets a renderer draw it after the opaque ones by looking at the
    // flag.
    for (const DrawBatch& b : plan.Batches())
        additive += (b.Flags & BatchAdditive) ? 1u : 0u;
    EXPECT_EQ(additive, 1u) << "split from the opaque batch, so it can be drawn last";
    for (const DrawBatch& b : plan.ShadowBatches())
        EXPECT_FALSE(b.Flags & BatchAdditive) << "light casts no shadow";
}

} // namespace
