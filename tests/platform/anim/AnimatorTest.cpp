/*
 * Runs an animator through whole engine ticks and checks the pose that arrives on real scene
 * objects. A shared controller supplies parts, flags, a trigger, pose functions and instant
 * transitions; the fixture builds matching objects and attaches the animator to their root. Most
 * cases set a flag, tick, and then read the state name and the body's height, because a flag acts
 * in the tick and not in the setter. The active scene and the time scale are global, so a test
 * that changes the scale has to put it back.
 */
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zk;

// A small rig: a body that rises by a state-specific height and a jaw that opens.
AnimatorControllerPtr MakeController()
{
    auto c = std::make_shared<AnimatorController>();
    // The order of these two calls is a contract with the pose functions, which address parts by
    // index: Body is pose[0] and Body/Jaw is pose[1].
    c->AddPart("Body");
    c->AddPart("Body/Jaw");
    c->AddBool("IsRun");
    c->AddBool("IsBite");
    c->AddTrigger("Death");
    auto height = [](float h) {
        // The height is captured by value because the returned function runs on later ticks, when
        // the parameter of the outer lambda is gone.
        return [h](const PoseContext& ctx, std::span<PartPose> pose) {
            PoseMath::Shift(pose[0], ctx.Rest[0], {0, h, 0});
        };
    };
    c->AddState("Idle", height(1.0f));
    c->AddState("Run", height(2.0f));
    c->AddState("Bite", [](const PoseContext& ctx, std::span<PartPose> pose) {
        PoseMath::Turn(pose[1], ctx.Rest[1], {30, 0, 0});
        // A bite while running keeps the running height.
        float h = ctx.Owner && ctx.Owner->GetBool("IsRun") ? 2.0f : 1.0f;
        PoseMath::Shift(pose[0], ctx.Rest[0], {0, h, 0});
    });
    // The body sinks one unit per second of state time, so its height shows whether time is moving
    // in this state.
    c->AddState("Death", [](const PoseContext& ctx, std::span<PartPose> pose) {
        PoseMath::Shift(pose[0], ctx.Rest[0], {0, -ctx.Time, 0});
    });
    // An empty source name ties the transition to no particular state.
    c->AddTransition("", "Death", {{"Death", true}}, 0.0f);
    c->AddTransition("Idle", "Bite", {{"IsBite", true}}, 0.0f);
    c->AddTransition("Run", "Bite", {{"IsBite", true}}, 0.0f);
    c->AddTransition("Idle", "Run", {{"IsRun", true}}, 0.0f);
    c->AddTransition("Run", "Idle", {{"IsRun", false}}, 0.0f);
    // Both conditions must hold, so IsRun picks the exit when a bite ends. Clearing the two flags
    // in the same frame therefore leads from Bite straight to Idle, without a tick in Run.
    c->AddTransition("Bite", "Run", {{"IsBite", false}, {"IsRun", true}}, 0.0f);
    c->AddTransition("Bite", "Idle", {{"IsBite", false}, {"IsRun", false}}, 0.0f);
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The objects below belong to the active scene; these pointers are borrowed and stay null
    // until a test builds its rig.
    Engine engine;
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    GameObject* jaw = nullptr;

    // The children exist before the animator is added, so their paths can be resolved at that
    // moment. The body rests at 0.5, which gives 0.5 + 1 = 1.5 in Idle and 0.5 + 2 = 2.5 in Run.
    Animator& Build(AnimatorControllerPtr controller = MakeController())
    {
        Scene& s = SceneManager::Active();
        root = &s.CreateObject("Zarvok");
        body = &s.CreateObject("Body", &root->transform());
        body->transform().SetLocalPosition({0, 0.5f, 0});
        jaw = &s.CreateObject("Jaw", &body->transform());
        return root->AddComponent<Animator>(std::move(controller));
    }
    float BodyY() const { return body->transform().LocalPosition().y; }
};

TEST_F(AnimatorTest, FlagsAndTriggersWalkTheStates)
{
    Animator& a = Build();
    engine.Tick();
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_FLOAT_EQ(BodyY(), 1.5f) << "rest 0.5 plus the idle offset";

    a.SetBool("IsRun", true);
    engine.Tick();
    EXPECT_EQ(a.CurrentStateName(), "Run");
    EXPECT_FLOAT_EQ(BodyY(), 2.5f);

    a.SetBool("IsBite", true);
    engine.Tick();
    EXPECT_TRUE(a.IsInState("Bite"));
    EXPECT_FLOAT_EQ(BodyY(), 2.5f) << "the bite pose reads IsRun";
    EXPECT_NEAR(EulerFromQuat(jaw->transform().LocalRotation()).x, 30.0f, 1e-3f);

    a.SetBool("IsBite", false);
    a.SetBool("IsRun", false);
    engine.Tick();
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_NEAR(EulerFromQuat(jaw->transform().LocalRotation()).x, 0.0f, 1e-3f) << "leaving a state restores rest";

    a.SetTrigger("Death");
    engine.Tick();
    EXPECT_TRUE(a.IsInState("Death"));
    EXPECT_FALSE(a.IsTriggerSet("Death")) << "the transition uses the trigger up";
    // Flags no longer lead anywhere from Death, and the trigger does not re-enter it.
    a.SetBool("IsRun", true);
    engine.Ticks(30);
    EXPECT_TRUE(a.IsInState("Death"));
    // The tick that entered Death already counted as 1/60 s, and 30 more make 31/60. The body has
    // sunk by the same amount, to just below zero.
    EXPECT_NEAR(a.StateTime(), 31.0f / 60.0f, 1e-4f);
    EXPECT_LT(BodyY(), 0.5f);

    // Play jumps back at once, and a trigger set before it does not fire afterwards.
    a.SetBool("IsRun", false);
    a.SetTrigger("Death");
    a.Play("Idle");
    EXPECT_TRUE(a.IsInState("Idle"));
    engine.Tick();
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_FLOAT_EQ(BodyY(), 1.5f);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldPose)
{
    auto c = MakeController();
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddPart("Body");
    ctl->AddBool("IsRun");
    // Borrowing by index relies on Idle and Run being the first two states added. Both functions
    // touch only pose[0], which is why this controller can do without the jaw.
    ctl->AddState("Idle", c->States()[0].Pose);
    ctl->AddState("Run", c->States()[1].Pose);
    ctl->AddTransition("Idle", "Run", {{"IsRun", true}}, 0.5f);

    Animator& a = Build(ctl);
    engine.Tick();
    a.SetBool("IsRun", true);
    engine.Ticks(15); // a quarter of a second into a half-second fade
    EXPECT_TRUE(a.IsInState("Run"));
    EXPECT_TRUE(a.IsFading());
    EXPECT_GT(BodyY(), 1.5f);
    EXPECT_LT(BodyY(), 2.5f);
    // Fifteen ticks are 0.25 s, half of the fade, so the height should be midway between 1.5 and
    // 2.5. One tick of fade moves the body by 1/30, so the tolerance of 0.05 leaves room for a
    // fade that starts counting a tick earlier or later.
    EXPECT_NEAR(BodyY(), 1.5f + 15.0f / 30.0f, 0.05f);
    engine.Ticks(30);
    EXPECT_FALSE(a.IsFading());
    EXPECT_FLOAT_EQ(BodyY(), 2.5f);
}

TEST_F(AnimatorTest, TimeScaleFreezesUnlessUnscaled)
{
    Animator& a = Build();
    a.SetTrigger("Death");
    engine.Tick();
    // The checks up to the reset at the end are EXPECT and not ASSERT, so a failed one still
    // reaches the line that restores the global scale.
    Time::SetTimeScale(0.0f);
    float before = BodyY();
    engine.Ticks(10);
    EXPECT_FLOAT_EQ(BodyY(), before);
    a.UnscaledTime = true;
    engine.Ticks(10);
    EXPECT_LT(BodyY(), before);
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndIgnored)
{
    Animator& a = Build();
    LogCapture log;
    a.SetBool("IsFly", true);
    a.SetTrigger("Explode");
    a.Play("Dance");
    EXPECT_FALSE(a.GetBool("IsFly"));
    // No tick has run yet: the animator stands in Idle as soon as it is added, and the refused
    // Play has not moved it.
    EXPECT_TRUE(a.IsInState("Idle"));
    int warnings = 0;
    for (auto& l : log.Lines())
        warnings += l.find("Animator") != std::string::npos;
    // Several unknown names were used, yet one line is expected, and it names the first of them.
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Contains("IsFly"));
    // A bool set as a trigger (and the reverse) is refused too.
    a.SetTrigger("IsRun");
    engine.Tick();
    EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorTest, MissingAndDestroyedPartsAreSkipped)
{
    auto c = MakeController();
    auto ctl = std::make_shared<AnimatorController>(*c);
    ctl->AddPart("Body/Tail"); // not built
    LogCapture log;
    Animator& a = Build(ctl);
    EXPECT_TRUE(log.Contains("Body/Tail"));
    // Two parts came before the tail, so it has index 2. A part that isn't found keeps its slot as
    // null, and the indices of the others do not shift.
    EXPECT_EQ(a.Parts().Part(2), nullptr);
    SceneManager::Active().Destroy(*jaw);
    a.SetBool("IsBite", true);
    engine.Ticks(3); // the jaw goes at the end of the first frame; later frames must not touch it
    EXPECT_TRUE(a.IsInState("Bite"));
    // IsRun is false, so the bite lifts the body by 1 from its rest of 0.5. The body is still
    // posed although the jaw is gone.
    EXPECT_FLOAT_EQ(BodyY(), 1.5f);
}

TEST_F(AnimatorTest, PartsBuiltInsideAScopeAreBoundWhenItCloses)
{
    Scene& s = SceneManager::Active();
    Animator* a = nullptr;
    {
        // Inside the scope the animator is added before its parts exist. Binding waits for the
        // closing brace, so the parts can only be checked after it.
        ConstructionScope scope;
        root = &s.CreateObject("Zarvok");
        a = &root->AddComponent<Animator>(MakeController());
        body = &s.CreateObject("Body", &root->transform());
        body->transform().SetLocalPosition({0, 0.25f, 0});
        jaw = &s.CreateObject("Jaw", &body->transform());
    }
    ASSERT_NE(a->Parts().Part(0), nullptr);
    ASSERT_NE(a->Parts().Part(1), nullptr);
    engine.Tick();
    EXPECT_FLOAT_EQ(BodyY(), 1.25f);
}

TEST(AnimatorControllerTest, TransitionsNamingUnknownThingsAreDropped)
{
    AnimatorController c;
    c.AddState("Idle", nullptr);
    c.AddBool("IsRun");
    LogCapture log;
    // IsRun is known here, so the missing Run state alone gets this one dropped. The next has
    // valid states but an unknown flag.
    c.AddTransition("Idle", "Run", {{"IsRun", true}});
    c.AddTransition("Idle", "Idle", {{"IsFly", true}});
    // This form gives the target by number, and with a single state added 5 is out of range.
    c.AddTransition({AnimatorController::AnyState, 5, {}, 0.1f});
    EXPECT_TRUE(c.Transitions().empty());
    EXPECT_TRUE(log.Contains("Run"));
}

} // namespace
