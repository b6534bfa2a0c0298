/*
 * Builds zarvoks in the active scene and checks their part tree, their meshes, their looks and the
 * poses their animator plays. Each test takes a root object from the fixture, passes it to
 * BuildZarvok and inspects the ZarvokParts it gets back. Meshes are compared by address to show
 * sharing, and looks are compared in the table as well as in the built meshes. The pose test
 * depends on engine ticks: a flag or trigger is set first, then PoseProbe runs the engine and
 * measures how far a part turns from rest.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/ZarvokLooks.h"
#include "scenes/models/ZarvokModel.h"
#include "scenes/models/ZarvokPoses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

namespace {

using namespace zarvok::models;
using zk::GameObject;
using zk::Vec3;

// Gives null for a null object and for one without a renderer. The pointer does not own the mesh,
// so it is good only while something else keeps the mesh alive.
const zk::Mesh* MeshOf(GameObject* o)
{
    auto* r = o ? o->GetComponent<zk::MeshRenderer>() : nullptr;
    return r ? r->GetMesh().get() : nullptr;
}

bool Finite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The angle in degrees, 0 to 180, of the single turn that leads from the rest rotation to the
// current one. A quaternion and its negative are the same rotation, hence the absolute value. For
// a turn of 88 degrees the dot product is cos 44 = 0.719; acos gives back 44, and doubling it
// gives 88. Rounding can push the dot product of equal rotations just above 1, where acos would
// return NaN, so it is capped.
float AngleFromRest(const zk::Transform& t, const zk::PartPose& rest)
{
    float d = std::fabs(glm::dot(t.LocalRotation(), rest.Rotation));
    return glm::degrees(2.0f * std::acos(std::min(d, 1.0f)));
}

class ZarvokModelTest : public ::testing::Test {
protected:
    zk::Engine engine;
    GameObject& Root(const char* name = "Zarvok") { return zk::SceneManager::Active().CreateObject(name); }
};

TEST_F(ZarvokModelTest, EveryIdBuildsTheNamedPartsTheGameNeeds)
{
    for (int id = 0; id < ZarvokCount; ++id) {
        SCOPED_TRACE(id);
        GameObject& root = Root();
        ZarvokParts p = BuildZarvok(root, id);
        zk::Transform& t = root.transform();
        for (const char* path : {"Model/Body", "Model/Body/Head", "Model/Body/Head/Jaw", "Model/Body/Head/Mouth",
                                 "Model/Body/Tail", "Model/LegL", "Model/LegR", "Component/Crown", "Immortal",
                                 "LevelUp", "NamePlate"})
            EXPECT_NE(t.Find(path), nullptr) << path;
        EXPECT_EQ(p.Mouth.Get(), &t.Find("Model/Body/Head/Mouth")->gameObject());
        EXPECT_EQ(p.Crown.Get(), &t.Find("Component/Crown")->gameObject());
        EXPECT_FALSE(p.Crown->ActiveSelf()) << "the crown starts hidden";
        EXPECT_FALSE(p.Immortal->ActiveSelf()) << "the shield starts hidden";
        // An assertion that ends the test, since the lines below go through the animator.
        ASSERT_TRUE(p.Animator);
        EXPECT_EQ(root.GetComponent<zk::Animator>(), p.Animator.Get());
        for (size_t i = 0; i < p.Animator->Parts().Count(); ++i)
            EXPECT_NE(p.Animator->Parts().Part(i), nullptr) << "part " << i;
        EXPECT_TRUE(p.LevelUpParticle);
        // An infinite height would pass the comparison with 2 below, so finiteness is checked
        // separately.
        EXPECT_TRUE(Finite(p.Extent));
        EXPECT_GT(p.Extent.y, 2.0f);
        EXPECT_GT(p.Extent.z, p.Extent.x) << "longer than wide";
        // The mouth is at the front and the name plate above the head.
        EXPECT_GT(p.Mouth->transform().Position().z, 1.0f);
        EXPECT_GT(p.NamePlate->transform().Position().y, p.Head->transform().Position().y);
    }
}

TEST_F(ZarvokModelTest, InstancesOfOneIdShareMeshesAndIdsDoNot)
{
    ZarvokParts a = BuildZarvok(Root("A"), 7);
    ZarvokParts b = BuildZarvok(Root("B"), 7);
    ZarvokParts c = BuildZarvok(Root("C"), 8);
    // Pointers to members let one loop compare the same part across the three builds: a and b have
    // the same id, c has another.
    for (auto part : {&ZarvokParts::Body, &ZarvokParts::Head, &ZarvokParts::Jaw, &ZarvokParts::Tail}) {
        EXPECT_EQ(MeshOf((a.*part).Get()), MeshOf((b.*part).Get()));
        EXPECT_NE(MeshOf((a.*part).Get()), MeshOf((c.*part).Get()));
    }
    // Left and right legs are one mesh.
    EXPECT_EQ(MeshOf(&a.Model->transform().Find("LegL")->gameObject()),
              MeshOf(&a.Model->transform().Find("LegR")->gameObject()));
}

TEST_F(ZarvokModelTest, TheSixteenArePairwiseDistinctInColourAndShape)
{
    using Signature = std::tuple<size_t, size_t, size_t, int, int, int>;
    // A set keeps equal signatures once, so two zarvoks with the same vertex counts and body size
    // leave it short of ZarvokCount at the end.
    std::set<Signature> shapes;
    for (int i = 0; i < ZarvokCount; ++i) {
        const ZarvokLook& a = GetZarvokLook(i);
        // Starting at i + 1 compares a pair once and never a look with itself.
        for (int j = i + 1; j < ZarvokCount; ++j) {
            const ZarvokLook& b = GetZarvokLook(j);
            // Distance between the colours over three components: a difference of 0.1 in all three
            // gives 0.173 and passes, 0.08 in all three gives 0.139 and fails.
            EXPECT_GT(glm::length(Vec3(a.Skin) - Vec3(b.Skin)), 0.15f) << i << " and " << j << " look alike";
            // One differing field of the four is enough for a different outline.
            EXPECT_FALSE(a.Frame == b.Frame && a.Back == b.Back && a.Head == b.Head && a.Tail == b.Tail)
                << i << " and " << j << " have the same outline";
        }
        // The built meshes differ too, not only the table.
        ZarvokParts p = BuildZarvok(Root(), i);
        const zk::Mesh* body = MeshOf(p.Body.Get());
        const zk::Mesh* head = MeshOf(p.Head.Get());
        const zk::Mesh* tail = MeshOf(p.Tail.Get());
        Vec3 size = body->LocalBounds().Size();
        // Sizes are cut to whole tenths, so 1.23 and 1.27 both count as 12: body sizes must differ
        // visibly to tell two zarvoks apart, unless a vertex count already does.
        shapes.insert({body->Vertices().size(), head->Vertices().size(), tail->Vertices().size(),
                       int(size.x * 10.0f), int(size.y * 10.0f), int(size.z * 10.0f)});
    }
    EXPECT_EQ(shapes.size(), size_t(ZarvokCount));
}

TEST_F(ZarvokModelTest, OutOfRangeIdBuildsTheFirstLookAndSaysSo)
{
    // The capture has to exist before the build, or the message would be logged unseen.
    zk::LogCapture log;
    ZarvokParts p = BuildZarvok(Root(), 16);
    EXPECT_TRUE(log.Contains("no zarvok 16"));
    ZarvokParts first = BuildZarvok(Root(), 0);
    EXPECT_EQ(MeshOf(p.Body.Get()), MeshOf(first.Body.Get()));
    // Equal addresses show that a negative id yields the very table entry of id 0, not a
    // lookalike.
    EXPECT_EQ(&GetZarvokLook(-3), &GetZarvokLook(0));
}

// Samples a pose for a while and reports the largest turn of a part away from rest.
struct PoseProbe {
    zk::Engine& Engine;
    const zk::Animator& Anim;
    // Runs the engine itself, so a call also moves the animation on; some callers want only that
    // and drop the result. The largest angle is kept because a swinging leg passes through rest,
    // and a single sample could catch it there.
    float MaxTurn(int part, int ticks)
    {
        float most = 0.0f;
        const zk::Transform* t = Anim.Parts().Part(size_t(part));
        for (int i = 0; i < ticks; ++i) {
            Engine.Tick();
            // All parts are checked at each tick, not only the measured one, so a bad value in a
            // pose shows up whichever part is asked for.
            for (size_t k = 0; k < Anim.Parts().Count(); ++k) {
                const zk::Transform* q = Anim.Parts().Part(k);
                EXPECT_TRUE(Finite(q->LocalPosition()) && Finite(q->LocalScale())) << "part " << k;
            }
            most = std::max(most, AngleFromRest(*t, Anim.Parts().Rest()[size_t(part)]));
        }
        return most;
    }
};

TEST_F(ZarvokModelTest, PosesMoveThePartsForEachState)
{
    for (int id : {0, 3}) { // two legs and four legs
        SCOPED_TRACE(id);
        GameObject& root = Root();
        ZarvokParts p = BuildZarvok(root, id);
        zk::Animator& anim = *p.Animator;
        PoseProbe probe{engine, anim};

        // Measured before any flag is set, as the baseline for the running leg below.
        float idleLeg = probe.MaxTurn(PoseLegL, 60);
        EXPECT_TRUE(anim.IsInState("Idle"));
        EXPECT_LT(idleLeg, 2.0f) << "legs rest while idle";

        anim.SetBool("IsRun", true);
        EXPECT_GT(probe.MaxTurn(PoseLegL, 40), 20.0f) << "legs swing when running";
        EXPECT_TRUE(anim.IsInState("Run"));

        Vec3 mouthBefore = p.Mouth->transform().Position();
        // IsRun stays set, so this is a bite on the run, which the leg check below relies on.
        anim.SetBool("IsBite", true);
        float jaw = probe.MaxTurn(PoseJaw, 30);
        EXPECT_TRUE(anim.IsInState("Bite"));
        EXPECT_GT(jaw, 30.0f) << "the jaw opens";
        EXPECT_GT(probe.MaxTurn(PoseLegL, 30), 20.0f) << "a bite on the run keeps the legs going";
        EXPECT_GT(glm::length(p.Mouth->transform().Position() - mouthBefore), 0.01f);

        // With both flags cleared, the trigger is the only request left, and neither flag is still
        // set when Idle is played later.
        anim.SetBool("IsBite", false);
        anim.SetBool("IsRun", false);
        anim.SetTrigger("Death");
        // Only the 90 ticks matter here: the fall must be over before the final angle is read,
        // which may lie between 86 and 90 degrees.
        probe.MaxTurn(PoseModel, 90);
        EXPECT_TRUE(anim.IsInState("Death"));
        EXPECT_NEAR(AngleFromRest(*anim.Parts().Part(PoseModel), anim.Parts().Rest()[PoseModel]), 88.0f, 2.0f)
            << "lies on its side";

        anim.Play("Idle");
        // Two ticks are all the model gets to stand up, so a slow blend back from lying down would
        // fail the check.
        probe.MaxTurn(PoseModel, 2);
        EXPECT_LT(AngleFromRest(*anim.Parts().Part(PoseModel), anim.Parts().Rest()[PoseModel]), 0.5f)
            << "revived upright";
        zk::SceneManager::Active().Destroy(root);
    }
}

} // namespace
