/*
 * Builds the particle bursts, debris, warning circle, pickups, plane, crater and bomb, then drives
 * them with engine ticks to see that they start, move and end as play needs. Pooled effects are
 * built on an inactive root, and switching that root on is what fires the burst. Alive adds up the
 * particles under a root, so zero means that nothing is left to see. The fixture's engine supplies
 * the time, and without ticks no effect would age.
 */
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/EffectModels.h"
#include "scenes/models/ModelMotion.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace zarvok::models;
using zk::GameObject;
using zk::Vec3;

class EffectModelsTest : public ::testing::Test {
protected:
    zk::Engine engine;
    GameObject& Root(const char* name = "Fx") { return zk::SceneManager::Active().CreateObject(name); }

    // Like a pool: built inactive, then spawned.
    GameObject& Pooled(const char* name)
    {
        GameObject& o = Root(name);
        // Switched off before anything is built on it, so the builder's particle systems join an
        // inactive object and have no chance to fire early.
        o.SetActive(false);
        return o;
    }
    static int Alive(GameObject& o)
    {
        std::vector<zk::ParticleSystem*> all;
        // The true includes inactive children. Without it a pooled effect would count as zero
        // simply because its systems were not found.
        o.GetComponentsInChildren(all, true);
        int n = 0;
        for (auto* p : all)
            n += p->AliveCount();
        return n;
    }
};

TEST_F(EffectModelsTest, PooledEffectsBurstWhenSpawnedAndDieOut)
{
    struct Case {
        const char* Name;
        std::function<void(GameObject&)> Build;
        // The time by which the last particle must be gone, counted from the spawn.
        float MaxSeconds;
    } cases[] = {
        {"Building", [](GameObject& o) { BuildExplosion(o, ExplosionKind::Building); }, 5.0f},
        {"Vehicle", [](GameObject& o) { BuildExplosion(o, ExplosionKind::Vehicle); }, 5.0f},
        {"Atom", [](GameObject& o) { BuildExplosion(o, ExplosionKind::Atom); }, 6.0f},
        {"Bite", [](GameObject& o) { BuildBiteSplash(o, true, false); }, 2.0f},
        {"BiteBig", [](GameObject& o) { BuildBiteSplash(o, true, true); }, 2.0f},
        {"NoBlood", [](GameObject& o) { BuildBiteSplash(o, false, false); }, 2.0f},
        {"NoBloodBig", [](GameObject& o) { BuildBiteSplash(o, false, true); }, 2.0f},
        {"LevelUp", [](GameObject& o) { BuildLevelUpBurst(o); }, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject& o = Pooled(c.Name);
        c.Build(o);
        EXPECT_EQ(Alive(o), 0) << "nothing while in the pool";
        o.SetActive(true);
        // Read before any tick, so the whole burst must come out at the moment of activation.
        int first = Alive(o);
        EXPECT_GT(first, 10);
        engine.RunFor(c.MaxSeconds);
        EXPECT_EQ(Alive(o), 0) << "a burst, not a loop";
        // Back to the pool and out again: the same burst.
        o.SetActive(false);
        o.SetActive(true);
        // The count can match only if activation restarts the systems. The old particles are all
        // dead by now and add nothing to it.
        EXPECT_EQ(Alive(o), first);
    }
}

TEST_F(EffectModelsTest, BloodAndBigSplashesLookDifferent)
{
    auto red = BuildBiteSplash(Root(), true, false);
    auto pale = BuildBiteSplash(Root(), false, false);
    auto big = BuildBiteSplash(Root(), true, true);
    // Blood is red when its red is more than twice its green. The bloodless splash is told apart
    // by a green above 0.8, which a red that passes this check could not have within the 0..1
    // range.
    EXPECT_GT(red->Settings.ColorStart.r, 2.0f * red->Settings.ColorStart.g);
    EXPECT_GT(pale->Settings.ColorStart.g, 0.8f);
    EXPECT_GT(big->Settings.Burst, red->Settings.Burst);
    EXPECT_GT(big->Settings.SizeStart, red->Settings.SizeStart);
}

TEST_F(EffectModelsTest, DebrisPiecesAreApartAndShareAFewMeshes)
{
    GameObject& root = Root("Breaker");
    auto pieces = BuildDebris(root, 9, 0.6f);
    ASSERT_EQ(pieces.size(), 9u);
    std::set<const zk::Mesh*> meshes;
    for (size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_TRUE(pieces[i]);
        EXPECT_EQ(pieces[i]->Name(), "Piece" + std::to_string(i));
        meshes.insert(pieces[i]->GetComponent<zk::MeshRenderer>()->GetMesh().get());
        // Each piece is compared with those before it, so nine pieces give 36 pairs and none is
        // checked twice. Centres must lie further apart than the 0.6 passed as the size.
        for (size_t j = 0; j < i; ++j)
            EXPECT_GT(glm::length(pieces[i]->transform().LocalPosition() - pieces[j]->transform().LocalPosition()), 0.6f)
                << i << " and " << j;
    }
    EXPECT_EQ(meshes.size(), 3u);
    EXPECT_TRUE(BuildDebris(Root(), 0).empty());
}

TEST_F(EffectModelsTest, WarningCircleBlinks)
{
    GameObject& root = Root("Warning");
    auto circle = BuildBombWarning(root);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->Name(), "CircleWarning");
    auto* blink = circle->GetComponent<Blinker>();
    auto* renderer = circle->GetComponent<zk::MeshRenderer>();
    ASSERT_TRUE(blink && renderer);
    int changes = 0;
    bool last = blink->Lit();
    for (int i = 0; i < 60; ++i) {
        engine.Tick();
        if (blink->Lit() != last) {
            ++changes;
            last = blink->Lit();
            // The colour is compared on the very tick the state flips, so the renderer must be
            // updated in step with Lit() and not a tick later.
            EXPECT_EQ(renderer->Color(), last ? blink->On : blink->Off);
        }
    }
    EXPECT_GE(changes, 4) << "a 0.4 s blink flips at least four times a second";
}

TEST_F(EffectModelsTest, ItemsHoverAndTurn)
{
    for (int k = 0; k < 5; ++k) {
        GameObject& root = Root("Item");
        // Numbers 0 to 3 are the support kinds and 4 stands for the meat, which has its own
        // builder.
        auto icon = k < 4 ? BuildSupportItem(root, SupportKind(k)) : BuildMeatItem(root);
        ASSERT_TRUE(icon);
        Vec3 p0 = icon->transform().LocalPosition();
        zk::Quat r0 = icon->transform().LocalRotation();
        engine.Ticks(20);
        EXPECT_NE(icon->transform().LocalPosition().y, p0.y);
        // For unit quaternions this dot product is the cosine of half the angle between them, so
        // below 0.999 means a turn of more than about 5 degrees. The absolute value is needed
        // because q and -q are the same rotation.
        EXPECT_LT(std::fabs(glm::dot(icon->transform().LocalRotation(), r0)), 0.999f);
        EXPECT_LT(std::fabs(icon->transform().LocalPosition().y - p0.y), 0.3f);
    }
    std::set<const zk::Mesh*> kinds;
    for (int k = 0; k < 4; ++k)
        kinds.insert(BuildSupportItem(Root(), SupportKind(k))->GetComponent<zk::MeshRenderer>()->GetMesh().get());
    EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(EffectModelsTest, PlaneSmokeWaitsUntilTheHit)
{
    GameObject& root = Root("Plane");
    PlaneParts p = BuildPlane(root, 2);
    ASSERT_TRUE(p.Body && p.Propeller && p.Smoke);
    engine.Ticks(10);
    EXPECT_FALSE(p.Smoke->IsPlaying());
    // Taken after the first ten ticks, so the comparison at the end shows the propeller still
    // turning while the smoke runs.
    zk::Quat prop = p.Propeller->transform().LocalRotation();
    p.Smoke->Play();
    engine.Ticks(30);
    EXPECT_GT(p.Smoke->AliveCount(), 6) << "a trail, renewed while it flies";
    EXPECT_NE(p.Propeller->transform().LocalRotation(), prop);
}

TEST_F(EffectModelsTest, CraterBombAndLoopingShowcase)
{
    GameObject& crater = Root("Crater");
    auto hole = BuildCrater(crater, 5.0f);
    ASSERT_TRUE(hole);
    // The size asked for must arrive as the scale of the crater's object.
    EXPECT_FLOAT_EQ(hole->transform().LocalScale().x, 5.0f);
    auto body = BuildAtomBomb(Root("Bomb"));
    ASSERT_TRUE(body);
    const zk::Bounds& b = body->GetComponent<zk::MeshRenderer>()->GetMesh()->LocalBounds();
    EXPECT_GT(b.Size().y, b.Size().x) << "a long bomb, upright";

    GameObject& fx = Root("Show");
    BuildExplosion(fx, ExplosionKind::Vehicle);
    LoopEffects(fx, 0.5f);
    engine.RunFor(3.0);
    EXPECT_GT(Alive(fx), 0) << "still going after the first burst died";
}

} // namespace
