/*
 * Poses a zarvok procedurally: each state is a function that takes the time and the rest pose and
 * writes the parts it moves, so no keyframes are stored. Make registers the parts, flags, states
 * and transitions of one controller, and ZarvokController hands out the one for the frame. Run and
 * Bite are built per frame because the leg swing differs, while Idle and Death serve both. The
 * order in which Make adds parts has to match the ZarvokPoseParts indices the poses use.
 */
#include "scenes/models/ZarvokPoses.h"

#include "platform/anim/Animator.h"

#include <cmath>

namespace zarvok::models {

namespace {

using zk::PartPose;
using zk::PoseContext;
using zk::Vec3;
using namespace zk::PoseMath;

constexpr float Pi = 3.14159265f;
constexpr float StepRate = 2.2f; // strides per second when running

// The stride shared by Run and a running Bite; amount scales the whole motion. It leaves head and
// jaw alone, so the caller can pose them.
void Legs(const PoseContext& c, std::span<PartPose> p, bool quad, float amount)
{
    float s = Wave(c.Time, StepRate) * amount;
    float legSwing = quad ? 26.0f : 34.0f;
    Turn(p[PoseLegL], c.Rest[PoseLegL], {legSwing * s, 0, 0});
    Turn(p[PoseLegR], c.Rest[PoseLegR], {-legSwing * s, 0, 0});
    // Four legs move in diagonal pairs; short arms pump against the legs.
    float armSwing = quad ? 26.0f : 22.0f;
    // The signs make the pairs: LegL and ArmR swing one way while LegR and ArmL swing the other.
    Turn(p[PoseArmL], c.Rest[PoseArmL], {-armSwing * s, 0, 0});
    Turn(p[PoseArmR], c.Rest[PoseArmR], {armSwing * s, 0, 0});
    // The absolute value lifts the body twice per stride, once for each step, and never below its
    // rest height.
    float bob = std::fabs(Wave(c.Time, StepRate)) * amount;
    Shift(p[PoseBody], c.Rest[PoseBody], {0, 0.12f * bob, 0});
    p[PoseBody].Rotation = c.Rest[PoseBody].Rotation * zk::QuatFromEuler({4.0f * amount, 0, 4.0f * s});
    Turn(p[PoseTail], c.Rest[PoseTail], {0, 16.0f * s, 0});
}

void Idle(const PoseContext& c, std::span<PartPose> p)
{
    // Head, tail and breathing run at different rates, so the idle does not visibly repeat. The
    // jaw's constant 4 degrees offsets its wave: a swing between -1 and 1 opens it 0 to 8 degrees.
    float breath = Wave(c.Time, 0.5f);
    Shift(p[PoseBody], c.Rest[PoseBody], {0, 0.04f * breath, 0});
    p[PoseBody].Scale = c.Rest[PoseBody].Scale * Vec3(1.0f + 0.015f * breath, 1.0f + 0.02f * breath, 1.0f);
    Turn(p[PoseHead], c.Rest[PoseHead], {-4.0f * Wave(c.Time, 0.31f), 12.0f * Wave(c.Time, 0.17f), 0});
    Turn(p[PoseJaw], c.Rest[PoseJaw], {4.0f + 4.0f * Wave(c.Time, 0.5f, 1.0f), 0, 0});
    Turn(p[PoseTail], c.Rest[PoseTail], {0, 10.0f * Wave(c.Time, 0.4f), 0});
}

zk::PoseFunction Run(bool quad)
{
    return [quad](const PoseContext& c, std::span<PartPose> p) {
        Legs(c, p, quad, 1.0f);
        Turn(p[PoseHead], c.Rest[PoseHead], {6.0f * Wave(c.Time, 2.0f * StepRate), 0, 0});
        Turn(p[PoseJaw], c.Rest[PoseJaw], {8.0f, 0, 0});
    };
}

zk::PoseFunction Bite(bool quad, int isRun)
{
    return [quad, isRun](const PoseContext& c, std::span<PartPose> p) {
        // The base pose comes first because the snap below overwrites its head and jaw. Reading
        // the flag here lets a biting zarvok start or stop running without leaving the state; with
        // no owner it idles.
        if (c.Owner && c.Owner->GetBool(isRun))
            Legs(c, p, quad, 1.0f);
        else
            Idle(c, p);
        // Snap: the jaw drops and slams shut while the head lunges, over and over.
        const float period = 0.4f;
        // u runs from 0 to 1 in each 0.4 second bite, and open goes 0, 1, 0 along a cosine. At 0.5
        // seconds u is 0.25 and open 0.5, so the jaw stands at 22.5 degrees. The head is furthest
        // forward when open is 0, as the jaw shuts.
        float u = std::fmod(c.Time, period) / period;
        float open = 0.5f - 0.5f * std::cos(2.0f * Pi * u);
        Turn(p[PoseJaw], c.Rest[PoseJaw], {45.0f * open, 0, 0});
        p[PoseHead].Rotation = c.Rest[PoseHead].Rotation * zk::QuatFromEuler({-22.0f * open + 14.0f * (1 - open), 0, 0});
        p[PoseHead].Position = c.Rest[PoseHead].Position + Vec3(0, -0.1f * (1 - open), 0.3f * (1 - open));
    };
}

void Death(const PoseContext& c, std::span<PartPose> p)
{
    // Topples onto its side and lies still, mouth open, tail limp.
    float fall = Settle(c.Time, 0.7f);
    Turn(p[PoseModel], c.Rest[PoseModel], {0, 0, 88.0f * fall});
    Shift(p[PoseModel], c.Rest[PoseModel], {0, 0.25f * fall, 0});
    Turn(p[PoseJaw], c.Rest[PoseJaw], {35.0f * fall, 0, 0});
    Turn(p[PoseHead], c.Rest[PoseHead], {18.0f * fall, 0, -10.0f * fall});
    Turn(p[PoseTail], c.Rest[PoseTail], {10.0f * fall, -20.0f * fall, 0});
    // The legs start 25 degrees apart from rest in opposite directions and relax to uneven angles.
    // With fall at 0.5 kick is 12.5, giving -20 and 17.5 degrees; at 1 they lie at -15 and 10.
    float kick = (1.0f - fall) * 25.0f;
    Turn(p[PoseLegL], c.Rest[PoseLegL], {-kick - 15.0f * fall, 0, 0});
    Turn(p[PoseLegR], c.Rest[PoseLegR], {kick + 10.0f * fall, 0, 0});
}

zk::AnimatorControllerPtr Make(bool quad)
{
    auto c = std::make_shared<zk::AnimatorController>();
    // BuildZarvok hangs the arms from Model on four-legged frames and from Body on two-legged
    // ones.
    const char* arms = quad ? "Model/Arm" : "Model/Body/Arm";
    for (const char* part : {"Model", "Model/Body", "Model/Body/Head", "Model/Body/Head/Jaw", "Model/Body/Tail",
                             "Model/LegL", "Model/LegR"})
        c->AddPart(part);
    c->AddPart(std::string(arms) + "L");
    c->AddPart(std::string(arms) + "R");
    // The index is kept because Bite's pose function looks the flag up by it.
    int isRun = c->AddBool("IsRun");
    c->AddBool("IsBite");
    c->AddTrigger("Death");
    c->AddState("Idle", Idle);
    c->AddState("Run", Run(quad));
    c->AddState("Bite", Bite(quad, isRun));
    c->AddState("Death", Death);
    c->AddTransition("", "Death", {{"Death", true}}, 0.1f);
    c->AddTransition("Idle", "Bite", {{"IsBite", true}}, 0.08f);
    c->AddTransition("Run", "Bite", {{"IsBite", true}}, 0.08f);
    c->AddTransition("Idle", "Run", {{"IsRun", true}}, 0.15f);
    c->AddTransition("Run", "Idle", {{"IsRun", false}}, 0.2f);
    // Bite ends only once IsBite is false; IsRun then selects exactly one of these two exits.
    c->AddTransition("Bite", "Run", {{"IsBite", false}, {"IsRun", true}}, 0.12f);
    c->AddTransition("Bite", "Idle", {{"IsBite", false}, {"IsRun", false}}, 0.15f);
    return c;
}

} // namespace

// Both controllers are built on the first call, whichever frame is asked for, and live until the
// program ends. Any frame other than Quadruped gets the two-legged one.
zk::AnimatorControllerPtr ZarvokController(ZarvokFrame frame)
{
    static const zk::AnimatorControllerPtr biped = Make(false);
    static const zk::AnimatorControllerPtr quad = Make(true);
    return frame == ZarvokFrame::Quadruped ? quad : biped;
}

} // namespace zarvok::models
