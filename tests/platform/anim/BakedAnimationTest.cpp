/*
 * Bakes pose functions into sampled clips, then checks the samples directly and as played on scene
 * objects. Samples are offsets, which the component adds to the rest pose of each part. Playback
 * is driven either by engine ticks or by calling Advance by hand.
 */
#include "platform/anim/BakedAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using namespace zk;

// Clip 0 holds still at +1 on Y; clip 1 climbs linearly by one unit a second
// over a one-second loop; clip 2 does the same once and holds.
BakedClipSetPtr MakeClips()
{
    // Height equals clip time, so an expected height can be read directly as the time that was
    // sampled.
    auto climb = [](const PoseContext& ctx, std::span<PartPose> pose) { pose[0].Position.y = ctx.Time; };
    return BakedClipSet::Bake({"Body"},
                              {{"Idle", 1.0f, true, [](const PoseContext&, std::span<PartPose> p) { p[0].Position.y = 1; }},
                               {"Run", 1.0f, true, climb},
                               {"Once", 1.0f, false, climb}},
                              10.0f);
}

TEST(BakedClipsTest, SamplesWrapLoopsHoldOneShotsAndInterpolate)
{
    auto clips = MakeClips();
    ASSERT_EQ(clips->ClipCount(), 3);
    // Ten samples a second over one second include both ends, 0.0 and 1.0, which makes 11 frames
    // and not 10.
    EXPECT_EQ(clips->Clips()[1].FrameCount, 11);
    struct Case {
        int Clip;
        float Time;
        float Y;
    } cases[] = {
        {0, 0.37f, 1.0f},  {1, 0.25f, 0.25f}, // between frames 2 and 3
        {1, 1.25f, 0.25f}, {1, -0.75f, 0.25f}, // wraps both ways
        {2, 1.7f, 1.0f},   {2, -1.0f, 0.0f},   // held at the ends
        {7, 0.5f, 0.0f},                       // no such clip: no offset
    };
    // At 0.25 s the position is frame 2.5, so only a blend of 0.2 and 0.3 gives 0.25. In the loop,
    // -0.75 wraps to 0.25; in the one-shot, 1.7 is held at the last frame, 1.0.
    for (const Case& c : cases)
        EXPECT_NEAR(clips->Sample(c.Clip, 0, c.Time).Position.y, c.Y, 1e-4f) << "clip " << c.Clip << " t " << c.Time;
    EXPECT_EQ(clips->Sample(1, 3, 0.5f).Position, Vec3(0.0f)) << "no such part";
}

TEST(BakedAnimationTest, PlaysByNumberOnTopOfTheRestPoseWithAPhase)
{
    Engine engine;
    Scene& s = SceneManager::Active();
    auto clips = MakeClips();
    GameObject& a = s.CreateObject("A");
    GameObject& bodyA = s.CreateObject("Body", &a.transform());
    bodyA.transform().SetLocalPosition({2, 3, 0});
    auto& animA = a.AddComponent<BakedAnimation>(clips);
    GameObject& b = s.CreateObject("B");
    GameObject& bodyB = s.CreateObject("Body", &b.transform());
    bodyB.transform().SetLocalPosition({2, 3, 0});
    auto& animB = b.AddComponent<BakedAnimation>(clips);
    // The clip lasts one second, so this puts B half a loop ahead of A.
    animB.Phase = 0.5f;

    animA.Play(0);
    engine.Tick();
    EXPECT_EQ(bodyA.transform().LocalPosition(), Vec3(2, 4, 0));

    animA.Play(1);
    animB.Play(1);
    engine.Ticks(15);
    // Fifteen ticks are 0.25 s: A stands at 3 + 0.25, and B, with its phase, at 3 + 0.75.
    EXPECT_NEAR(bodyA.transform().LocalPosition().y, 3.25f, 1e-3f);
    EXPECT_NEAR(bodyB.transform().LocalPosition().y, 3.75f, 1e-3f);
    EXPECT_FLOAT_EQ(bodyA.transform().LocalPosition().x, 2.0f);

    LogCapture log;
    animA.Play(5);
    EXPECT_TRUE(log.Contains("no clip 5"));
    EXPECT_EQ(animA.CurrentClip(), 1) << "an unknown number leaves the clip playing";

    animA.Stop();
    // Stopping keeps the last pose and does not return the body to rest.
    Vec3 held = bodyA.transform().LocalPosition();
    engine.Ticks(5);
    EXPECT_EQ(bodyA.transform().LocalPosition(), held);
}

TEST(BakedAnimationTest, LongRunsStayInRange)
{
    Engine engine;
    Scene& s = SceneManager::Active();
    GameObject& a = s.CreateObject("A");
    GameObject& body = s.CreateObject("Body", &a.transform());
    auto& anim = a.AddComponent<BakedAnimation>(MakeClips());
    anim.Play(1);
    // Advance poses the body itself, with no engine tick. Floats near 100000 are about 0.008
    // apart, hence the wide tolerance below and the bound on the clip time, which keeps small
    // steps from being lost.
    anim.Advance(100000.25f);
    EXPECT_LT(anim.ClipTime(), 64.0f);
    EXPECT_NEAR(body.transform().LocalPosition().y, 0.25f, 1e-2f);
}

} // namespace
